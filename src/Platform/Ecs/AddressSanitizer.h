#pragma once

#include <cstddef>

// Under AddressSanitizer the layer marks the memory it keeps for reuse (blocks given
// back, waiting for the next taker) as unusable, so a read through a pointer kept
// past its owner's end is reported instead of reading what the next owner put there.
#if defined(__SANITIZE_ADDRESS__)
#define VOREK_ECS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOREK_ECS_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef VOREK_ECS_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace Vorek::Platform::Ecs {

#ifdef VOREK_ECS_ADDRESS_SANITIZER
inline constexpr bool addressSanitized = true;
inline void PoisonMemory(const void* at, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(at, bytes); }
inline void UnpoisonMemory(const void* at, std::size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(at, bytes); }
// Whether the byte at `at` is marked unusable.
inline bool MemoryPoisoned(const void* at) { return __asan_address_is_poisoned(at) != 0; }
#else
inline constexpr bool addressSanitized = false;
inline void PoisonMemory(const void*, std::size_t) {}
inline void UnpoisonMemory(const void*, std::size_t) {}
inline bool MemoryPoisoned(const void*) { return false; }
#endif

} // namespace Vorek::Platform::Ecs

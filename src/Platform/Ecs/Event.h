#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace Vorek::Platform::Ecs {

// A synchronous multicast event. Handlers run in the order they were added.
// Handlers may be added or removed while the event is being raised: a removed
// handler is not called again, an added one is first called on the next raise.
// A handler that throws does not keep the later ones from running: the first
// exception is rethrown once every handler has run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    // A plain function with the object it works on: what the layer's own handlers use.
    using Call = void (*)(void* target, Args...);
    using Token = int;

    Event() = default;
    // Keeps `bit` of `*presence` set while the event has handlers, so that the owner
    // of several events tells with one read which of them anybody listens to.
    Event(std::uint8_t* presence, std::uint8_t bit) : presence_(presence), bit_(bit) {}

    Token Add(Handler handler) { return Add(std::move(handler), nullptr, nullptr); }
    Token Add(Call call, void* target) { return Add(Handler(), call, target); }

    void Remove(Token token)
    {
        for (auto* list : {&slots_, &pending_}) {
            for (auto& slot : *list) {
                if (slot.token == token) {
                    slot.alive = false; // destroyed in Compact, never while it may be running
                    dirty_ = true;
                }
            }
        }
        Compact();
    }

    void Clear()
    {
        for (auto& slot : slots_) slot.alive = false;
        for (auto& slot : pending_) slot.alive = false;
        dirty_ = true;
        Compact();
    }

    // The object of the event's one handler, when it has exactly one, that handler
    // is the plain call `call`, and no raise of the event is under way (only then can
    // handlers be pending or dead); else null. Lets the owner of the event make that
    // call inline.
    void* SoleTarget(Call call) const { return raising_ == 0 && soleCall_ == call ? soleTarget_ : nullptr; }

    // Nothing added (or everything gone): no raise can call anything.
    bool idle() const { return slots_.empty() && pending_.empty(); }

    bool empty() const
    {
        for (auto* list : {&slots_, &pending_})
            for (const auto& slot : *list)
                if (slot.alive) return false;
        return true;
    }

    void operator()(Args... args) { Raise<nullptr>(args...); }

    // The same raise, with the handlers that are the plain call `known` called
    // inline rather than through their pointer: the owner of the event names the
    // handler most of its events have (a collector's, say), and each of its calls
    // costs what the call does.
    template <Call known>
    void Raise(Args... args)
    {
        // No handler: nothing can be pending or dead either, as both only happen
        // while a raise of this event runs a handler. Most group events have none.
        if (slots_.empty()) return;
        ++raising_;
        const std::size_t count = slots_.size();
        std::size_t i = 0;
        try {
            for (; i < count; ++i) {
                Slot& slot = slots_[i];
                if (!slot.alive) continue;
                if constexpr (known != nullptr) {
                    if (slot.call == known) {
                        known(slot.target, args...);
                        continue;
                    }
                }
                Invoke(slot, args...);
            }
        } catch (...) {
            RaiseRest(i + 1, count, std::current_exception(), args...);
        }
        EndRaise();
    }

private:
    struct Slot {
        Token token;
        bool alive;
        Handler handler;
        Call call;
        void* target;
    };

    static void Invoke(Slot& slot, Args... args)
    {
        if (slot.call != nullptr)
            slot.call(slot.target, args...);
        else
            slot.handler(args...);
    }

    // A handler threw: the later ones still run, the raise ends (so that handlers
    // added or removed meanwhile take effect), and the first exception goes on.
    [[noreturn, gnu::noinline]] void RaiseRest(std::size_t from, std::size_t count, std::exception_ptr failure,
                                              Args... args)
    {
        for (std::size_t i = from; i < count; ++i) {
            Slot& slot = slots_[i];
            if (!slot.alive) continue;
            try {
                Invoke(slot, args...);
            } catch (...) {
            }
        }
        EndRaise();
        std::rethrow_exception(failure);
    }

    void EndRaise()
    {
        --raising_;
        if (raising_ == 0 && (dirty_ || !pending_.empty())) CompactNow();
    }

    Token Add(Handler handler, Call call, void* target)
    {
        const Token token = nextToken_++;
        // While raising, the slot vector must not move under the running handler.
        (raising_ != 0 ? pending_ : slots_).push_back({token, true, std::move(handler), call, target});
        if (presence_ != nullptr) *presence_ |= bit_;
        NoteSole();
        return token;
    }

    void Compact()
    {
        if (raising_ != 0 || (!dirty_ && pending_.empty())) return;
        CompactNow();
    }
    [[gnu::noinline]] void CompactNow()
    {
        if (!pending_.empty()) {
            for (auto& slot : pending_) slots_.push_back(std::move(slot));
            pending_.clear();
        }
        if (dirty_) {
            std::erase_if(slots_, [](const Slot& slot) { return !slot.alive; });
            dirty_ = false;
        }
        if (presence_ != nullptr && slots_.empty()) *presence_ &= static_cast<std::uint8_t>(~bit_);
        NoteSole();
    }
    // Outside a raise every slot is alive and none is pending, so the event has one
    // handler exactly when it has one slot.
    void NoteSole()
    {
        const bool sole = slots_.size() == 1 && pending_.empty();
        soleCall_ = sole ? slots_.front().call : nullptr;
        soleTarget_ = sole ? slots_.front().target : nullptr;
    }

    std::vector<Slot> slots_;
    std::vector<Slot> pending_;
    Token nextToken_ = 1;
    int raising_ = 0;
    bool dirty_ = false;
    std::uint8_t* presence_ = nullptr;
    std::uint8_t bit_ = 0;
    // The call and object of the one handler, while the event has one (see NoteSole).
    Call soleCall_ = nullptr;
    void* soleTarget_ = nullptr;
};

} // namespace Vorek::Platform::Ecs

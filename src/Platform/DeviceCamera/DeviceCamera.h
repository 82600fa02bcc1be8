#pragma once

// The device camera: the user's permission to use it and the texture its feed plays
// into. Headless: permission is granted when a test or a setting says (Grant), a
// request is only counted, and a camera texture has the size it asked for. The feed
// is shown only: nothing of it is kept, and only its sizes are ever logged.

#include "Platform/Render/Texture.h"

namespace Vorek::Platform::DeviceCamera {

class CameraPermission {
public:
    static bool HasUserAuthorizedPermission();
    static void RequestUserPermission();
    // Grants or withdraws the permission (a test, or the setting at start).
    static void Grant(bool granted);
    static int requestCount();
    // Withdrawn, no requests counted.
    static void Reset();
};

// A texture fed by the device camera. Its size is the requested one.
class WebCamTexture final : public Render::Texture {
public:
    WebCamTexture(int requestedWidth, int requestedHeight);

    int requestedWidth() const { return requestedWidth_; }
    int requestedHeight() const { return requestedHeight_; }
    int width() const { return requestedWidth_; }
    int height() const { return requestedHeight_; }

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    // Textures made so far (a test's count of feeds started).
    static int createdCount();

private:
    int requestedWidth_;
    int requestedHeight_;
    bool playing_ = false;
};

} // namespace Vorek::Platform::DeviceCamera

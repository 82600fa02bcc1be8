/*
 * Keeps the permission and both counters in variables shared by the whole process, so a change
 * through one caller is seen by the others.
 */
#include "Platform/DeviceCamera/DeviceCamera.h"

namespace Vorek::Platform::DeviceCamera {

namespace {
bool granted = false;
int requests = 0;
int textures = 0;
} // namespace

bool CameraPermission::HasUserAuthorizedPermission() { return granted; }
void CameraPermission::RequestUserPermission() { ++requests; }
void CameraPermission::Grant(bool value) { granted = value; }
int CameraPermission::requestCount() { return requests; }
// Leaves the texture count alone, so compare createdCount() with an earlier reading rather than
// expecting zero.
void CameraPermission::Reset()
{
    granted = false;
    requests = 0;
}

WebCamTexture::WebCamTexture(int requestedWidth, int requestedHeight)
    : Texture("WebCamTexture"), requestedWidth_(requestedWidth), requestedHeight_(requestedHeight)
{
    ++textures;
}

int WebCamTexture::createdCount() { return textures; }

} // namespace Vorek::Platform::DeviceCamera

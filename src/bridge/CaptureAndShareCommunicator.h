// Gallery and share calls for captured pictures.
#pragma once

// Class-level operations over the installed BridgeBackend; without one, or
// with a null path, a call does nothing.
class CaptureAndShareCommunicator {
public:
    CaptureAndShareCommunicator() = delete;

    // Makes sure that saving and sharing pictures will be allowed.
    static void checkAllPermission();
    // `path`: full path of a PNG file, copied into the device gallery.
    static void captureSaveGallery(const char* path);
    // `path`: full path of a PNG file, offered for sharing.
    static void captureShare(const char* path);
};

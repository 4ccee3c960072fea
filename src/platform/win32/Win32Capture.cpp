#include "platform/win32/Win32Services.h"

#include <wincodec.h>

#include "platform/win32/Com.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/PendingFile.h"

namespace tav {

namespace {

// A copy of the screen in a 24-bit top-down DIB section: rows of blue, green, red, each row
// padded to four bytes, the layout the PNG encoder takes as 24bppBGR.
class ScreenShot {
public:
    bool Take() {
        const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
        const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
        width_ = ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
        height_ = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
        if (width_ <= 0 || height_ <= 0) return false;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        const ScreenDc screen;
        const MemoryDc memory(screen.Get());
        if (!screen.Get() || !memory.Get()) return false;
        void* bits = nullptr;
        bitmap_.reset(::CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!bitmap_ || !bits) return false;
        bits_ = static_cast<BYTE*>(bits);
        const SelectGuard select(memory.Get(), bitmap_.get());
        // CAPTUREBLT takes layered windows too, as the user sees them.
        if (!::BitBlt(memory.Get(), 0, 0, width_, height_, screen.Get(), left, top, SRCCOPY | CAPTUREBLT)) return false;
        ::GdiFlush();
        return true;
    }

    UINT Width() const noexcept { return static_cast<UINT>(width_); }
    UINT Height() const noexcept { return static_cast<UINT>(height_); }
    UINT Stride() const noexcept { return (Width() * 3 + 3) & ~3u; }
    BYTE* Bits() const noexcept { return bits_; }

private:
    int width_ = 0;
    int height_ = 0;
    GdiObject<HBITMAP> bitmap_;
    BYTE* bits_ = nullptr;
};

bool EncodePng(const ScreenShot& shot, const std::wstring& path) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    const UINT64 size = static_cast<UINT64>(shot.Stride()) * shot.Height();
    if (size > 0xFFFFFFFFu) return false;
    return SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_PPV_ARGS(factory.Put()))) &&
           SUCCEEDED(factory->CreateStream(stream.Put())) &&
           SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put())) &&
           SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(frame.Put(), nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->SetSize(shot.Width(), shot.Height())) && SUCCEEDED(frame->SetPixelFormat(&format)) &&
           // The encoder names the format it will write instead when it cannot take this one.
           format == GUID_WICPixelFormat24bppBGR &&
           SUCCEEDED(frame->WritePixels(shot.Height(), shot.Stride(), static_cast<UINT>(size), shot.Bits())) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

}  // namespace

bool Win32ScreenCapture::SaveScreenAsPng(const std::string& path) {
    ScreenShot shot;
    if (!shot.Take()) return false;
    PendingFile pending(path);
    // The encoder's objects, and with them the file, are closed when EncodePng returns.
    return EncodePng(shot, pending.TemporaryPath()) && pending.Commit();
}

}  // namespace tav

#include "platform/win32/Win32Services.h"

#include <dwmapi.h>
#include <wincodec.h>

#include "platform/win32/Com.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/PendingFile.h"
#include "platform/win32/SystemFunction.h"

namespace tav {

namespace {

constinit SystemCall<decltype(&::DwmFlush)> dwmFlush{L"dwmapi.dll", "DwmFlush", FunctionMissing};

bool EncodePng(const ScreenImage& image, const std::wstring& path) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    if (!image.Whole() || image.pixels.size() > 0xFFFFFFFFu) return false;
    // WIC reads the rows through a non-const pointer but does not change them.
    auto* pixels = const_cast<BYTE*>(image.pixels.data());
    return SUCCEEDED(CreateInProcess(CLSID_WICImagingFactory, IID_PPV_ARGS(factory.Put()))) &&
           SUCCEEDED(factory->CreateStream(stream.Put())) &&
           SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put())) &&
           SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(frame.Put(), nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->SetSize(static_cast<UINT>(image.width), static_cast<UINT>(image.height))) &&
           SUCCEEDED(frame->SetPixelFormat(&format)) &&
           // The encoder names the format it will write instead when it cannot take this one.
           format == GUID_WICPixelFormat24bppBGR &&
           SUCCEEDED(frame->WritePixels(static_cast<UINT>(image.height), static_cast<UINT>(image.Stride()),
                                        static_cast<UINT>(image.pixels.size()), pixels)) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

}  // namespace

std::optional<ScreenImage> Win32ScreenCapture::Take() {
    // Lets the compositor put its latest frame on the screen first; without composition this
    // returns at once.
    (void)dwmFlush();
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    ScreenImage image;
    image.width = ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    image.height = ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (image.width <= 0 || image.height <= 0) return std::nullopt;
    const ScreenDc screen = GetScreenDc();
    const MemoryDc memory = CreateMemoryDc(screen.get());
    if (!screen || !memory) return std::nullopt;
    const GdiObject<HBITMAP> bitmap(::CreateCompatibleBitmap(screen.get(), image.width, image.height));
    if (!bitmap) return std::nullopt;
    {
        const SelectGuard select = Select(memory.get(), bitmap.get());
        // CAPTUREBLT takes layered windows too, as the user sees them.
        if (!::BitBlt(memory.get(), 0, 0, image.width, image.height, screen.get(), left, top, SRCCOPY | CAPTUREBLT))
            return std::nullopt;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    image.pixels.resize(image.Stride() * static_cast<size_t>(image.height));
    if (::GetDIBits(memory.get(), bitmap.get(), 0, static_cast<UINT>(image.height), image.pixels.data(), &info,
                    DIB_RGB_COLORS) != image.height)
        return std::nullopt;
    return image;
}

NewFile Win32ScreenCapture::SaveAsPng(const ScreenImage& image, const std::string& path) {
    PendingFile pending(path);
    if (!pending.File()) return NewFile::Failed;
    // The encoder opens the file by its name; its objects, and with them the file, are closed when
    // EncodePng returns.
    pending.Close();
    if (!EncodePng(image, pending.TemporaryPath())) return NewFile::Failed;
    return pending.CommitNew();
}

}  // namespace tav

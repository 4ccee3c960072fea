// Test helper run under Wine beside Tavolin.exe: writes the clipboard's device-independent bitmap
// (CF_DIB) as a bitmap file, the way a program that pastes it would read it.
//
//   clipboard_dib.exe C:\clip.bmp
//
// Prints the clipboard's format numbers on one line. Exit code 0: the file was written;
// 1: the clipboard holds no bitmap; 2: the clipboard or the file could not be used.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

// Closes the clipboard at the end of the scope.
struct ClipboardCloser {
    ~ClipboardCloser() { ::CloseClipboard(); }
};

// The offset of the pixels in a packed DIB: the header, then the colour masks or the palette.
DWORD PixelOffset(const BITMAPINFOHEADER& header) {
    DWORD offset = header.biSize;
    if (header.biSize == sizeof(BITMAPINFOHEADER) && header.biCompression == BI_BITFIELDS) offset += 3 * sizeof(DWORD);
    DWORD colours = header.biClrUsed;
    if (colours == 0 && header.biBitCount <= 8) colours = 1u << header.biBitCount;
    return offset + colours * sizeof(RGBQUAD);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: clipboard_dib.exe <file.bmp>\n");
        return 2;
    }
    // The program that put the picture there may still hold the clipboard for a moment.
    bool opened = false;
    for (int attempt = 0; attempt < 50 && !opened; ++attempt) {
        opened = ::OpenClipboard(nullptr) != FALSE;
        if (!opened) ::Sleep(20);
    }
    if (!opened) return 2;
    const ClipboardCloser closer;
    for (UINT format = ::EnumClipboardFormats(0); format != 0; format = ::EnumClipboardFormats(format))
        std::printf("%u ", format);
    std::printf("\n");
    const HANDLE data = ::GetClipboardData(CF_DIB);
    if (!data) return 1;
    const SIZE_T size = ::GlobalSize(data);
    const void* dib = ::GlobalLock(data);
    if (!dib || size < sizeof(BITMAPINFOHEADER)) return 2;
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib, sizeof header);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfSize = static_cast<DWORD>(sizeof file + size);
    file.bfOffBits = static_cast<DWORD>(sizeof file + PixelOffset(header));
    const HANDLE out = ::CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool ok = out != INVALID_HANDLE_VALUE && ::WriteFile(out, &file, sizeof file, &written, nullptr) &&
                    ::WriteFile(out, dib, static_cast<DWORD>(size), &written, nullptr) && written == size;
    if (out != INVALID_HANDLE_VALUE) ::CloseHandle(out);
    ::GlobalUnlock(data);
    return ok ? 0 : 2;
}

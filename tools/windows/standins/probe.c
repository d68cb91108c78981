/* Looks at and drives the suite's windows from outside, as a user would, for the
 * tests under Wine. It finds a top-level window by a part of its caption, reads
 * what Windows says of it, and sends real input through the system's queue.
 *
 *   probe window PART [SECONDS]  waits for a visible window whose caption holds
 *                                PART; prints "caption=...", "client=W H",
 *                                "frame=LEFT TOP" (outer position) and
 *                                "origin=X Y" (the client area's on the screen)
 *   probe picture PART           a hash of the pixels of the window's client area
 *   probe click PART X Y         a left click at client position X, Y
 *   probe type TEXT              types TEXT into the focused window, then Enter
 *   probe close PART             closes the window as its close button does
 *   probe run COMMAND-LINE       runs a command line exactly as given (for
 *                                arguments that must not be quoted) and waits
 *                                for it to end; exits with its exit code
 *
 * "window" also prints "outer=LEFT TOP RIGHT BOTTOM", the whole window with its
 * frame, "screen=W H", the screen's size, and "dpi=N", the window's. The probe is aware of the display's scaling, so every position and
 * size it reads or clicks is in the screen's own pixels, whatever the scale.
 *
 * Captions and text are UTF-8 on the command line and in the output. Exits 1 when
 * the window is not there. */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <shellapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

struct search {
    const wchar_t* part;
    HWND found;
};

static BOOL CALLBACK match(HWND window, LPARAM data)
{
    struct search* s = (struct search*)data;
    wchar_t caption[512];
    if (!IsWindowVisible(window) || GetWindowTextW(window, caption, 512) == 0)
        return TRUE;
    if (wcsstr(caption, s->part) == NULL)
        return TRUE;
    s->found = window;
    return FALSE;
}

static HWND find(const wchar_t* part, double seconds)
{
    DWORD start = GetTickCount();
    for (;;) {
        struct search s = {part, NULL};
        EnumWindows(match, (LPARAM)&s);
        if (s.found != NULL)
            return s.found;
        if (GetTickCount() - start > seconds * 1000)
            return NULL;
        Sleep(100);
    }
}

static void print_utf8(const char* label, const wchar_t* text)
{
    char buffer[2048];
    WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    printf("%s=%s\n", label, buffer);
}

static unsigned long long picture_hash(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    int width = client.right, height = client.bottom;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = NULL;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    /* FNV-1a over the colour bytes. */
    unsigned long long hash = 1469598103934665603ULL;
    const unsigned char* p = bits;
    for (long i = 0; i < (long)width * height; ++i) {
        for (int c = 0; c < 3; ++c) {
            hash ^= p[i * 4 + c];
            hash *= 1099511628211ULL;
        }
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return hash;
}

static void send_mouse(DWORD flags)
{
    INPUT input;
    memset(&input, 0, sizeof input);
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

static void send_key(WORD virtual_key, WORD unicode, DWORD flags)
{
    INPUT input;
    memset(&input, 0, sizeof input);
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtual_key;
    input.ki.wScan = unicode;
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

/* Per-monitor awareness where the system has it (Windows 10 1703 and later),
 * else system-wide awareness: either way Windows reports real pixels to the
 * probe instead of scaling them down for it. */
static void become_dpi_aware(void)
{
    typedef BOOL(WINAPI * SetContext)(HANDLE);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    SetContext set_context =
        (SetContext)(void (*)(void))GetProcAddress(user32, "SetProcessDpiAwarenessContext");
    if (set_context == NULL || !set_context((HANDLE)-4 /* per monitor, version 2 */))
        SetProcessDPIAware();
}

static UINT window_dpi(HWND window)
{
    typedef UINT(WINAPI * GetDpi)(HWND);
    GetDpi get_dpi = (GetDpi)(void (*)(void))GetProcAddress(GetModuleHandleW(L"user32.dll"),
                                                            "GetDpiForWindow");
    if (get_dpi != NULL)
        return get_dpi(window);
    HDC screen = GetDC(NULL);
    UINT dpi = (UINT)GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(NULL, screen);
    return dpi;
}

int main(void)
{
    become_dpi_aware();
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc < 3) {
        fprintf(stderr, "usage: probe window|picture|click|type|close|run ...\n");
        return 2;
    }
    const wchar_t* command = argv[1];

    if (wcscmp(command, L"run") == 0) {
        STARTUPINFOW startup;
        memset(&startup, 0, sizeof startup);
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process;
        if (!CreateProcessW(NULL, argv[2], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
            return 1;
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 1;
        GetExitCodeProcess(process.hProcess, &code);
        return (int)code;
    }

    if (wcscmp(command, L"type") == 0) {
        for (const wchar_t* c = argv[2]; *c != 0; ++c) {
            send_key(0, *c, KEYEVENTF_UNICODE);
            send_key(0, *c, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
            Sleep(20);
        }
        send_key(VK_RETURN, 0, 0);
        send_key(VK_RETURN, 0, KEYEVENTF_KEYUP);
        return 0;
    }

    double seconds = 0;
    if (wcscmp(command, L"window") == 0 && argc > 3)
        seconds = wcstod(argv[3], NULL);
    HWND window = find(argv[2], seconds);
    if (window == NULL) {
        print_utf8("missing", argv[2]);
        return 1;
    }

    if (wcscmp(command, L"window") == 0) {
        wchar_t caption[512];
        GetWindowTextW(window, caption, 512);
        print_utf8("caption", caption);
        RECT client, frame;
        GetClientRect(window, &client);
        GetWindowRect(window, &frame);
        POINT origin = {0, 0};
        ClientToScreen(window, &origin);
        printf("client=%ld %ld\nframe=%ld %ld\norigin=%ld %ld\n", client.right, client.bottom,
               frame.left, frame.top, origin.x, origin.y);
        printf("outer=%ld %ld %ld %ld\n", frame.left, frame.top, frame.right, frame.bottom);
        printf("screen=%d %d\ndpi=%u\n", GetSystemMetrics(SM_CXSCREEN),
               GetSystemMetrics(SM_CYSCREEN), window_dpi(window));
    } else if (wcscmp(command, L"picture") == 0) {
        printf("%016llx\n", picture_hash(window));
    } else if (wcscmp(command, L"click") == 0 && argc > 4) {
        POINT at = {_wtoi(argv[3]), _wtoi(argv[4])};
        ClientToScreen(window, &at);
        SetForegroundWindow(window);
        SetCursorPos(at.x, at.y);
        Sleep(100);
        send_mouse(MOUSEEVENTF_LEFTDOWN);
        Sleep(50);
        send_mouse(MOUSEEVENTF_LEFTUP);
    } else if (wcscmp(command, L"close") == 0) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    } else {
        fprintf(stderr, "unknown command\n");
        return 2;
    }
    fflush(stdout);
    return 0;
}

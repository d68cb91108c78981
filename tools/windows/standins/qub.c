/* Stands in for the tutorial player QUB in the tests: writes how it was started,
 * its arguments one per line as it received them and its working folder, into
 * QUB.txt beside itself (in UTF-8), and ends. */
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <shellapi.h>
#include <stdio.h>
#include <wchar.h>

static void put(FILE* out, const char* label, const wchar_t* text)
{
    char buffer[4096];
    WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, NULL, NULL);
    fprintf(out, "%s=%s\n", label, buffer);
}

int main(void)
{
    wchar_t record[MAX_PATH];
    DWORD length = GetModuleFileNameW(NULL, record, MAX_PATH);
    while (length > 0 && record[length - 1] != L'\\')
        --length;
    wcscpy(record + length, L"QUB.txt");
    FILE* out = _wfopen(record, L"ab");
    if (out == NULL)
        return 1;

    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    fprintf(out, "count=%d\n", argc - 1);
    for (int i = 1; i < argc; ++i)
        put(out, "argument", argv[i]);
    wchar_t folder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, folder);
    put(out, "folder", folder);
    fclose(out);
    return 0;
}

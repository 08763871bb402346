/* Prints the ANSI code page Windows gives each locale named on standard input, one Windows
 * locale name a line ("ru-RU", "sr-Latn-RS"): "name page" where Windows knows the name (page 0
 * for a locale Windows writes only in Unicode), "name unknown" where it does not. With the
 * argument --list it prints instead the name of every specific locale Windows has, one a line.
 * Built with MinGW-w64 and run under Wine by scripts/locale-pages. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

static BOOL CALLBACK listed(LPWSTR name, DWORD flags, LPARAM unused) {
    (void)flags;
    (void)unused;
    printf("%ls\n", name);
    return TRUE;
}

int main(int argc, char **argv) {
    if (argc == 2 && strcmp(argv[1], "--list") == 0)
        return EnumSystemLocalesEx(listed, LOCALE_SPECIFICDATA, 0, NULL) ? 0 : 1;
    char line[LOCALE_NAME_MAX_LENGTH * 2];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\r\n")] = '\0';
        if (!*line) continue;
        WCHAR name[LOCALE_NAME_MAX_LENGTH];
        DWORD page = 0;
        if (!MultiByteToWideChar(CP_ACP, 0, line, -1, name, LOCALE_NAME_MAX_LENGTH) ||
            !IsValidLocaleName(name) ||
            GetLocaleInfoEx(name, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                            (LPWSTR)&page, sizeof page / sizeof(WCHAR)) <= 0)
            printf("%s unknown\n", line);
        else
            printf("%s %lu\n", line, (unsigned long)page);
    }
    return 0;
}

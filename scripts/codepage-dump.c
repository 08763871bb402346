/* Prints what Windows' own converter makes of every code of the ANSI code pages that
 * questionnaires are written in: the lead bytes, the character of every code and pair of codes
 * that has one, and the pairs whose character converts back to another pair. Built with
 * MinGW-w64 and run under Wine by scripts/codepage-tables. */
#include <stdio.h>
#include <windows.h>

static const int pages[] = {874, 1250, 1251, 1252, 1253, 1254, 1255,
                            1256, 1257, 1258, 932,  936,  949,  950};

static void code(int cp, const unsigned char *bytes, int n) {
    WCHAR wide[4];
    char back[4];
    BOOL defaulted = FALSE;
    if (MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, (const char *)bytes, n, wide, 4) != 1)
        return;
    printf("map %d %02X", cp, bytes[0]);
    if (n == 2) printf("%02X", bytes[1]);
    printf(" %04X\n", wide[0]);
    int m = WideCharToMultiByte(cp, WC_NO_BEST_FIT_CHARS, wide, 1, back, 4, NULL, &defaulted);
    if (m != n || memcmp(back, bytes, (size_t)n) != 0 || defaulted) {
        printf("back %d %04X", cp, wide[0]);
        for (int i = 0; i < m; ++i) printf(" %02X", (unsigned char)back[i]);
        printf("\n");
    }
}

int main(void) {
    for (size_t i = 0; i < sizeof pages / sizeof pages[0]; ++i) {
        const int cp = pages[i];
        CPINFO info;
        if (!GetCPInfo((UINT)cp, &info)) {
            printf("missing %d\n", cp);
            return 1;
        }
        for (int c = 0x80; c < 0x100; ++c) {
            unsigned char bytes[2] = {(unsigned char)c, 0};
            if (info.MaxCharSize == 2 && IsDBCSLeadByteEx((UINT)cp, (BYTE)c)) {
                printf("lead %d %02X\n", cp, c);
                for (int t = 0x01; t < 0x100; ++t) {
                    bytes[1] = (unsigned char)t;
                    code(cp, bytes, 2);
                }
            } else {
                code(cp, bytes, 1);
            }
        }
    }
    return 0;
}

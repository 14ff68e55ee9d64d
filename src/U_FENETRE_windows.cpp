// The console window on Windows, through the console's own calls, written to
// by its screen (CONOUT$) whatever standard output was turned to.
#include <string_view>

#include <windows.h>

#include "U_FENETRE.h"

namespace {

// Characters read at a time while waiting, and the longest text shown.
constexpr DWORD BLOC_ATTENTE = 256;
constexpr int TEXTE_MAX = 256;

HANDLE entree() { return GetStdHandle(STD_INPUT_HANDLE); }

}   // namespace

int processus_de_la_console() {
    DWORD processus[2];
    return static_cast<int>(GetConsoleProcessList(processus, 2));
}

bool entree_de_la_console() {
    DWORD mode = 0;
    return entree() != INVALID_HANDLE_VALUE && GetConsoleMode(entree(), &mode);
}

void vider_entree_de_la_console() { FlushConsoleInputBuffer(entree()); }

void ecrire_a_la_console(std::string_view texte) {
    const HANDLE ecran =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (ecran == INVALID_HANDLE_VALUE) return;
    // No memory is taken: a program short of it ends here too.
    wchar_t large[TEXTE_MAX];
    int taille = 0;
    // A line of its own: the last one shown may have stopped midway.
    CONSOLE_SCREEN_BUFFER_INFO etat{};
    if (GetConsoleScreenBufferInfo(ecran, &etat) && etat.dwCursorPosition.X != 0) {
        large[taille++] = L'\r';
        large[taille++] = L'\n';
    }
    taille += MultiByteToWideChar(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()),
                                  large + taille, TEXTE_MAX - taille);
    DWORD ecrits = 0;
    WriteConsoleW(ecran, large, static_cast<DWORD>(taille), &ecrits, nullptr);
    CloseHandle(ecran);
}

void attendre_entree_de_la_console() {
    wchar_t texte[BLOC_ATTENTE];
    DWORD lus = 0;
    while (ReadConsoleW(entree(), texte, BLOC_ATTENTE, &lus, nullptr) && lus > 0)
        if (std::wstring_view(texte, lus).find_first_of(L"\r\n") != std::wstring_view::npos) return;
}

long lire_de_la_console(wchar_t* texte, std::size_t taille) {
    DWORD lus = 0;
    return ReadConsoleW(entree(), texte, static_cast<DWORD>(taille), &lus, nullptr)
               ? static_cast<long>(lus)
               : -1;
}

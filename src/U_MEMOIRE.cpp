/*
 * Wraps the system's pages so that a request ends in a block or an exception, not a null.
 */
#include "U_MEMOIRE.h"

#include "systeme.h"

void* allouer_zeros(std::size_t taille) {
    for (;;) {
        if (void* debut = prendre_pages(taille)) return debut;
        // Read afresh on each pass, since a handler may have replaced or removed itself.
        const std::new_handler secours = std::get_new_handler();
        if (secours == nullptr) throw std::bad_alloc();
        secours();
    }
}

void liberer_zeros(void* debut, std::size_t taille) noexcept { rendre_pages(debut, taille); }

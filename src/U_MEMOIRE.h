// The memory the readers and the matrix take their blocks from: a reader's
// buffer aligned for the system's reads, and the planes of bits, zeroed
// without a write of the program's.
#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

// Where a reader's buffer starts: on a 4096-byte boundary, the page of most
// systems the game is built for (ppc64el's pages are 64 KiB; the planes'
// pages, below, are the system's own size). The system reads into a buffer
// that starts there at its full speed: four times faster here than into one
// that starts 16 bytes past it.
inline constexpr std::size_t ALIGNEMENT_TAMPON = 4096;

// Takes a buffer's bytes from an ALIGNEMENT_TAMPON boundary.
template <class T>
struct T_ALLOCATION_PAGE {
    using value_type = T;
    T_ALLOCATION_PAGE() = default;
    template <class U>
    constexpr explicit T_ALLOCATION_PAGE(const T_ALLOCATION_PAGE<U>& /*autre*/) noexcept {}
    T* allocate(std::size_t nombre) {
        return static_cast<T*>(
            ::operator new (nombre * sizeof(T), std::align_val_t{ALIGNEMENT_TAMPON}));
    }
    void deallocate(T* place, std::size_t /*nombre*/) noexcept {
        ::operator delete (place, std::align_val_t{ALIGNEMENT_TAMPON});
    }
    friend bool operator==(const T_ALLOCATION_PAGE&, const T_ALLOCATION_PAGE&) { return true; }
};

// The bytes a reader takes from the system, aligned at their start.
using T_TAMPON = std::vector<char, T_ALLOCATION_PAGE<char>>;

// taille bytes of zeros from prendre_pages: the C library's below a huge
// page, the system's fresh pages from there on. Taken as operator new takes
// memory: the program's new-handler is called while there are none. A large
// block freed goes back to the system, so that a game's planes leave nothing
// for the next game to grow on, and the address kept is the one given, so
// that a memory checker sees every block held.
void* allouer_zeros(std::size_t taille);
// Gives back a block of allouer_zeros, of the same taille.
void liberer_zeros(void* debut, std::size_t taille) noexcept;

// The words of a plane, from allouer_zeros: they come zero, so a new plane
// is all zeros without a write of its own (the set-up of a sparse labyrinth
// spent most of its time writing them), and the words are never written
// when made. Large ones are on the system's huge pages.
template <class T>
struct T_ALLOCATION_ZERO {
    using value_type = T;
    T_ALLOCATION_ZERO() = default;
    template <class U>
    constexpr explicit T_ALLOCATION_ZERO(const T_ALLOCATION_ZERO<U>& /*autre*/) noexcept {}
    T* allocate(std::size_t nombre) { return static_cast<T*>(allouer_zeros(nombre * sizeof(T))); }
    void deallocate(T* place, std::size_t nombre) noexcept {
        liberer_zeros(place, nombre * sizeof(T));
    }
    // Made, a word is left as the system gave it.
    template <class U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... A>
    void construct(U* place, A&&... valeurs) {
        ::new (static_cast<void*>(place)) U(std::forward<A>(valeurs)...);
    }
    friend bool operator==(const T_ALLOCATION_ZERO&, const T_ALLOCATION_ZERO&) { return true; }
};

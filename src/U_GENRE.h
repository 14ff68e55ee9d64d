// The two kinds of passage: a labyrinth file declares them in a block of
// lines each, and the cat goes through each by an action of its own.
#pragma once

enum class T_GENRE { chatiere, secret };

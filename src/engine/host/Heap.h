#pragma once

#include <cstddef>

namespace lorimel {

/// How the process's allocator takes memory from the system and gives it back.
class Heap {
public:
    /// The room that each of the allocator's arenas keeps at its top, beyond what was asked of it.
    static constexpr std::size_t kHeadroomBytes = std::size_t{4} << 20;

    /// The room kept once the first scene has been drawn. The start's ups and downs are over by then, and each
    /// arena's top is resident memory that no block uses; a screen change that takes and frees blocks of its own
    /// meets it at the highest point of the game's memory.
    static constexpr std::size_t kSettledHeadroomBytes = std::size_t{1} << 20;

    /// Has every arena take `kHeadroomBytes` more than it needs when it grows, and keep that much when it gives memory
    /// back, rather than the allocator's 128 KiB. With the smaller room, an arena whose use goes up and down by a
    /// little gives its top pages back and takes fresh ones each time (the start made some 2,000 such calls): each
    /// return stops every core that runs one of the game's threads (the software renderer keeps one on every core) to
    /// forget the pages, and each fresh page faults in anew; together they held up the first frame as long as the rest
    /// of its work did. Room not yet used is only address space. Called first in every process that runs the game.
    static void KeepHeadroom();

    /// Gives the system back the free pages inside every arena, past the room that each keeps at its top: once a
    /// newly shown scene has drawn its first frame, the scene before has freed its blocks and the new one has taken
    /// most of its own, so what is free then is likely to stay free a while. On a thread of its own, since it walks
    /// every arena and tells the system of each page, which would take milliseconds of the frame. From the first call
    /// on, each arena keeps `kSettledHeadroomBytes` at its top.
    static void GiveBackFreePages();
};

} // namespace lorimel

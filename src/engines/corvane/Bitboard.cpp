#include "engines/corvane/Bitboard.h"

#include <mutex>
#include <vector>

namespace corvane {

namespace tables {
Bitboard pawnAttacks[2][64];
Bitboard knightAttacks[64];
Bitboard kingAttacks[64];
Bitboard between[64][64];
Bitboard line[64][64];
Magic rookMagics[64];
Magic bishopMagics[64];
}  // namespace tables

namespace {

Bitboard rookTable[0x19000];
Bitboard bishopTable[0x1480];

constexpr int RookDirections[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int BishopDirections[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

bool onBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

Bitboard slide(const int (&directions)[4][2], Square s, Bitboard occupied) {
    Bitboard attacks = 0;
    for (const auto& d : directions) {
        int f = fileOf(s) + d[0];
        int r = rankOf(s) + d[1];
        while (onBoard(f, r)) {
            const Bitboard bit = squareBit(makeSquare(f, r));
            attacks |= bit;
            if (occupied & bit) break;
            f += d[0];
            r += d[1];
        }
    }
    return attacks;
}

Bitboard stepAttacks(Square s, const int (*steps)[2], int count) {
    Bitboard attacks = 0;
    for (int i = 0; i < count; ++i) {
        const int f = fileOf(s) + steps[i][0];
        const int r = rankOf(s) + steps[i][1];
        if (onBoard(f, r)) attacks |= squareBit(makeSquare(f, r));
    }
    return attacks;
}

struct Xorshift {
    std::uint64_t state;
    std::uint64_t next() {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 2685821657736338717ULL;
    }
    std::uint64_t sparse() { return next() & next() & next(); }
};

// Finds, for each square, a multiplier that maps every relevant occupancy to a slot holding its attacks.
void initMagics(const int (&directions)[4][2], Magic* magics, Bitboard* table) {
    Xorshift random{0x9E3779B97F4A7C15ULL};
    std::vector<Bitboard> occupancies;
    std::vector<Bitboard> references;
    std::vector<int> epoch(4096, 0);
    int attempt = 0;
    Bitboard* next = table;
    for (Square s = 0; s < 64; ++s) {
        const Bitboard edges = ((Rank1 | Rank8) & ~(Rank1 << (8 * rankOf(s)))) | ((FileA | FileH) & ~(FileA << fileOf(s)));
        Magic& m = magics[s];
        m.mask = slide(directions, s, 0) & ~edges;
        const int bits = popCount(m.mask);
        m.shift = unsigned(64 - bits);
        m.attacks = next;
        occupancies.clear();
        references.clear();
        Bitboard subset = 0;
        do {
            occupancies.push_back(subset);
            references.push_back(slide(directions, s, subset));
            subset = (subset - m.mask) & m.mask;
        } while (subset);
        const std::size_t size = occupancies.size();
        for (;;) {
            do {
                m.magic = random.sparse();
            } while (popCount((m.mask * m.magic) >> 56) < 6);
            ++attempt;
            bool fits = true;
            for (std::size_t i = 0; i < size && fits; ++i) {
                const unsigned idx = m.index(occupancies[i]);
                if (epoch[idx] < attempt) {
                    epoch[idx] = attempt;
                    next[idx] = references[i];
                } else if (next[idx] != references[i]) {
                    fits = false;
                }
            }
            if (fits) break;
        }
        next += size;
    }
}

void initTables() {
    constexpr int knightSteps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
    constexpr int kingSteps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    constexpr int whitePawnSteps[2][2] = {{-1, 1}, {1, 1}};
    constexpr int blackPawnSteps[2][2] = {{-1, -1}, {1, -1}};
    for (Square s = 0; s < 64; ++s) {
        tables::knightAttacks[s] = stepAttacks(s, knightSteps, 8);
        tables::kingAttacks[s] = stepAttacks(s, kingSteps, 8);
        tables::pawnAttacks[White][s] = stepAttacks(s, whitePawnSteps, 2);
        tables::pawnAttacks[Black][s] = stepAttacks(s, blackPawnSteps, 2);
    }
    initMagics(RookDirections, tables::rookMagics, rookTable);
    initMagics(BishopDirections, tables::bishopMagics, bishopTable);
    for (Square a = 0; a < 64; ++a) {
        for (Square b = 0; b < 64; ++b) {
            if (a == b) continue;
            for (const auto* directions : {&RookDirections, &BishopDirections}) {
                const Bitboard fromA = slide(*directions, a, 0);
                if (!(fromA & squareBit(b))) continue;
                const Bitboard fromB = slide(*directions, b, 0);
                tables::line[a][b] = (fromA & fromB) | squareBit(a) | squareBit(b);
                tables::between[a][b] = slide(*directions, a, squareBit(b)) & slide(*directions, b, squareBit(a));
            }
        }
    }
}

}  // namespace

void initBitboards() {
    static std::once_flag once;
    std::call_once(once, initTables);
}

Bitboard pieceAttacks(PieceType type, Color color, Square s, Bitboard occupied) {
    switch (type) {
    case Pawn: return pawnAttacks(color, s);
    case Knight: return knightAttacks(s);
    case Bishop: return bishopAttacks(s, occupied);
    case Rook: return rookAttacks(s, occupied);
    case Queen: return queenAttacks(s, occupied);
    default: return kingAttacks(s);
    }
}

}  // namespace corvane

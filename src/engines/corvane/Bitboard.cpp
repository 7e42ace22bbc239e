/*
 * Builds the attack tables behind the inline lookups, a single time per process. Knight, king and
 * pawn attacks come from fixed steps; rook and bishop attacks are walked ray by ray with slide and
 * stored so that a multiplication finds them again; the line and between tables are derived from
 * slide as well. Until initBitboards has returned, the tables are zero and the slider entries hold
 * null pointers, so it must run before any lookup.
 */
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

// One block per square, sized 2 to the number of mask bits. For rooks that is 4 corners of 4096,
// 24 other edge squares of 2048 and 36 inner squares of 1024, together 102400 or 0x19000.
Bitboard rookTable[0x19000];
Bitboard bishopTable[0x1480];

// Multipliers found by the search below from its fixed seed, kept so that start-up only has to confirm
// them; the search still runs for any square whose multiplier does not fit.
constexpr Bitboard KnownRookMagics[64] = {
    0x1080004008801020ULL, 0x0840092002c03000ULL, 0x1900200010400900ULL, 0x0880100008000480ULL,
    0x4200100420080200ULL, 0x8100020100080400ULL, 0x0200040110886200ULL, 0x0200008040220411ULL,
    0x0404800084400220ULL, 0x0000401000402000ULL, 0x0086001081220440ULL, 0x0408800800100280ULL,
    0x000a001201040820ULL, 0x8848800200840080ULL, 0x4001000100040200ULL, 0x0442000102105084ULL,
    0x9080010020804100ULL, 0x0040404000201009ULL, 0x0000808010002009ULL, 0x2200090021d00100ULL,
    0x0008008008040080ULL, 0x0004004002010040ULL, 0x0011040008015042ULL, 0x00000a0001768104ULL,
    0x0000800080204009ULL, 0x2010004140002001ULL, 0x9800200280100080ULL, 0x1000100080080080ULL,
    0x0442000a00049020ULL, 0x2100040080020080ULL, 0x0800120400900148ULL, 0x0010040a00128541ULL,
    0x2800804000800030ULL, 0x1010002000400041ULL, 0x4000200011004100ULL, 0x0610008410800800ULL,
    0x0400802402800800ULL, 0xc100020080800400ULL, 0x0002000802000401ULL, 0x0182085882000401ULL,
    0x0220204000808000ULL, 0x2860100040024022ULL, 0x0001002004110040ULL, 0x99101042000a0020ULL,
    0x0004080004008080ULL, 0x0010040002008080ULL, 0x2012004881020004ULL, 0x8300842444820011ULL,
    0x0088403882010200ULL, 0x0820400080210100ULL, 0x0110910040a00300ULL, 0x0801100280080480ULL,
    0x0242009008200600ULL, 0x1002000489500200ULL, 0x0040800200010080ULL, 0x0091800041000080ULL,
    0x0000209300488001ULL, 0x04c1002414824001ULL, 0x020020000b001041ULL, 0x7000100004200901ULL,
    0x8002002004100802ULL, 0x30010002084c0007ULL, 0x0888221800813004ULL, 0x4000002840840112ULL,
};
constexpr Bitboard KnownBishopMagics[64] = {
    0x10102002004a1420ULL, 0x8020040400584008ULL, 0x10510800811201c8ULL, 0x5204042080000088ULL,
    0x2204106880000002ULL, 0x1401042004000000ULL, 0x0400880410042004ULL, 0x0028208200a02020ULL,
    0x1500241990010e00ULL, 0x8001200182020a40ULL, 0x40004101030b0000ULL, 0x8002041042000100ULL,
    0x4010011041020038ULL, 0x0000010421044000ULL, 0x1500210808020a00ULL, 0x8000088400880520ULL,
    0x0405004010040100ULL, 0x1005823210040108ULL, 0x2708008102040011ULL, 0x4048200404009100ULL,
    0x0018104101400024ULL, 0x0003000601190101ULL, 0x8004803108491000ULL, 0x8014241200820800ULL,
    0x0006e080100c3040ULL, 0x0501044a11041800ULL, 0x9020300008004045ULL, 0x0894080000220040ULL,
    0x1001010083104000ULL, 0x5004030040900080ULL, 0x000400422c012400ULL, 0x0002128698404812ULL,
    0x1010108404900440ULL, 0x0928021182084100ULL, 0x2006080409020024ULL, 0x1010202020180080ULL,
    0xa010008200202200ULL, 0x2098015100019004ULL, 0x0002041440810811ULL, 0x802a02020000b098ULL,
    0x0009015090004060ULL, 0x4000821082081001ULL, 0x0100210040420800ULL, 0x0800004010488a00ULL,
    0x2000081104004040ULL, 0x4c8e029015000082ULL, 0x0420340322224842ULL, 0x1298260043400210ULL,
    0x0000822802400008ULL, 0x00008a0101600000ULL, 0x3040003412080021ULL, 0x3040290220884800ULL,
    0x4a1500401041004aULL, 0x8010200282020781ULL, 0x0020203142209091ULL, 0x0070300600902110ULL,
    0x0040808800b62048ULL, 0x0000810400c44420ULL, 0x00080400440c0441ULL, 0x8340080020840411ULL,
    0x0000000104208200ULL, 0x0000800810d00080ULL, 0x0400530411080200ULL, 0x4040702400932244ULL,
};

// Each pair is a file step and a rank step.
constexpr int RookDirections[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int BishopDirections[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

bool onBoard(int file, int rank) {
  return file >= 0 && file < 8 && rank >= 0 && rank < 8;
}

// Walks each ray to the board edge or the first occupied square, which is included whatever its
// colour; callers must remove their own pieces. A rook on a1 with a piece on a4 gets a2, a3 and a4
// on that file.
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

// File and rank are checked separately, so a step cannot wrap to the other side: a knight on h1
// stepping (1, 2) lands on file 8 and is dropped.
Bitboard stepAttacks(Square s, const int (*steps)[2], int count) {
  Bitboard attacks = 0;
  for (int i = 0; i < count; ++i) {
    const int f = fileOf(s) + steps[i][0];
    const int r = rankOf(s) + steps[i][1];
    if (onBoard(f, r)) attacks |= squareBit(makeSquare(f, r));
  }
  return attacks;
}

// The state must not be zero, because shifts and xors would keep it zero forever.
struct Xorshift {
  std::uint64_t state;
  std::uint64_t next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 2685821657736338717ULL;
  }
  // A bit survives three ANDed draws about one time in eight, which gives multipliers with few set
  // bits; those fit far more often.
  std::uint64_t sparse() { return next() & next() & next(); }
};

// Finds, for each square, a multiplier that maps every relevant occupancy to a slot holding its attacks.
void initMagics(const int (&directions)[4][2], const Bitboard* known, Magic* magics, Bitboard* table) {
  Xorshift random{0x9E3779B97F4A7C15ULL};
  std::vector<Bitboard> occupancies;
  std::vector<Bitboard> references;
  // 4096 entries cover the largest mask, 12 bits for a rook in a corner.
  std::vector<int> epoch(4096, 0);
  int attempt = 0;
  Bitboard* next = table;
  for (Square s = 0; s < 64; ++s) {
    // A piece on the last square of a ray cannot shorten it, so edge squares are left out of the
    // mask unless the slider stands on that edge itself. A rook on a1 keeps a2 to a7 and b1 to g1:
    // 12 bits, a shift of 52 and 4096 slots.
    const Bitboard edges =
        ((Rank1 | Rank8) & ~(Rank1 << (8 * rankOf(s)))) | ((FileA | FileH) & ~(FileA << fileOf(s)));
    Magic& m = magics[s];
    m.mask = slide(directions, s, 0) & ~edges;
    const int bits = popCount(m.mask);
    m.shift = unsigned(64 - bits);
    m.attacks = next;
    occupancies.clear();
    references.clear();
    // Visits every subset of the mask, starting with the empty one and ending when it wraps to
    // zero. For a mask of binary 101 the order is 000, 001, 100, 101.
    Bitboard subset = 0;
    do {
      occupancies.push_back(subset);
      references.push_back(slide(directions, s, subset));
      subset = (subset - m.mask) & m.mask;
    } while (subset);
    const std::size_t size = occupancies.size();
    for (bool first = true;; first = false) {
      if (first) {
        m.magic = known[s];
      } else {
        // Drops candidates that leave fewer than six bits in the product's top byte, since the
        // index is taken from the top bits and would hardly vary.
        do {
          m.magic = random.sparse();
        } while (popCount((m.mask * m.magic) >> 56) < 6);
      }
      ++attempt;
      bool fits = true;
      for (std::size_t i = 0; i < size && fits; ++i) {
        const unsigned idx = m.index(occupancies[i]);
        // A slot stamped by an earlier attempt counts as empty, so nothing is cleared between
        // attempts. Two occupancies may share a slot when their attacks are equal; only differing
        // attacks reject the multiplier.
        if (epoch[idx] < attempt) {
          epoch[idx] = attempt;
          next[idx] = references[i];
        } else if (next[idx] != references[i]) {
          fits = false;
        }
      }
      if (fits) break;
    }
    // Moves past this square's block, which its index can never leave, so a later square cannot
    // overwrite it.
    next += size;
  }
}

void initTables() {
  constexpr int knightSteps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
  constexpr int kingSteps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  // Only the capture steps, towards higher ranks for White and lower for Black; a pawn on an edge
  // file gets one square.
  constexpr int whitePawnSteps[2][2] = {{-1, 1}, {1, 1}};
  constexpr int blackPawnSteps[2][2] = {{-1, -1}, {1, -1}};
  for (Square s = 0; s < 64; ++s) {
    tables::knightAttacks[s] = stepAttacks(s, knightSteps, 8);
    tables::kingAttacks[s] = stepAttacks(s, kingSteps, 8);
    tables::pawnAttacks[White][s] = stepAttacks(s, whitePawnSteps, 2);
    tables::pawnAttacks[Black][s] = stepAttacks(s, blackPawnSteps, 2);
  }
  initMagics(RookDirections, KnownRookMagics, tables::rookMagics, rookTable);
  initMagics(BishopDirections, KnownBishopMagics, tables::bishopMagics, bishopTable);
  for (Square a = 0; a < 64; ++a) {
    for (Square b = 0; b < 64; ++b) {
      if (a == b) continue;
      for (const auto* directions : {&RookDirections, &BishopDirections}) {
        const Bitboard fromA = slide(*directions, a, 0);
        if (!(fromA & squareBit(b))) continue;
        const Bitboard fromB = slide(*directions, b, 0);
        // On an empty board the two attack sets meet only on the shared line, without its end
        // squares, which are added. For a1 and d1 this gives the whole first rank.
        tables::line[a][b] = (fromA & fromB) | squareBit(a) | squareBit(b);
        // With each square blocking the other's ray, only the squares between them are in both
        // sets: b1 and c1 for a1 and d1.
        tables::between[a][b] = slide(*directions, a, squareBit(b)) & slide(*directions, b, squareBit(a));
      }
    }
  }
}

}  // namespace

// Later calls return at once, and a call made during the first build waits until the tables are
// complete.
void initBitboards() {
  static std::once_flag once;
  std::call_once(once, initTables);
}

}  // namespace corvane

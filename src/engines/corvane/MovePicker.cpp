#include "engines/corvane/MovePicker.h"

namespace corvane {

MovePicker::MovePicker(const Position& pos, Move ttMove, const History& history, int ply, Move previous, bool noisyOnly) {
    generateMoves(pos, noisyOnly ? GenType::Noisy : GenType::All, list_);
    killers_[0] = history.killers[ply][0];
    killers_[1] = history.killers[ply][1];
    counter_ = previous ? history.counters[pos.pieceOn(previous.to())][previous.to()] : Move();
    const Color us = pos.sideToMove();
    for (int i = 0; i < list_.size; ++i) {
        const Move m = list_.moves[i];
        int score;
        if (m == ttMove) {
            score = 1 << 30;
        } else if (pos.isCaptureOrPromotion(m)) {
            const Piece victim = pos.capturedPiece(m);
            const int victimValue = victim == NoPiece ? 0 : PieceValue[typeOf(victim)];
            const int promotionValue = m.kind() == Move::Promotion ? PieceValue[m.promotion()] : 0;
            // Most valuable victim first, least valuable attacker breaking ties.
            const int mvvLva = (victimValue + promotionValue) * 8 - typeOf(pos.pieceOn(m.from()));
            if (m.kind() == Move::Promotion && m.promotion() != Queen) {
                score = -BadCaptureBase - 2000000 + mvvLva;
            } else if (noisyOnly || pos.seeAtLeast(m, 0)) {
                score = (1 << 28) + mvvLva;
            } else {
                score = -BadCaptureBase + mvvLva;
            }
        } else if (m == killers_[0]) {
            score = (1 << 27) + 2;
        } else if (m == killers_[1]) {
            score = (1 << 27) + 1;
        } else if (m == counter_) {
            score = 1 << 27;
        } else {
            score = history.butterfly[us][m.from()][m.to()];
        }
        scores_[i] = score;
    }
}

Move MovePicker::next() {
    if (index_ >= list_.size) return Move();
    int best = index_;
    for (int i = index_ + 1; i < list_.size; ++i)
        if (scores_[i] > scores_[best]) best = i;
    std::swap(list_.moves[index_], list_.moves[best]);
    std::swap(scores_[index_], scores_[best]);
    return list_.moves[index_++];
}

}  // namespace corvane

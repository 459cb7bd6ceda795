#pragma once

#include <functional>
#include <random>

#include "solver/AutoPlay.h"
#include "solver/MoveGenerator.h"
#include "solver/Position.h"

// A deal's first position with the safe foundation moves played.
inline solver::Position PlayStart(int deal, int freeCells) {
  solver::Position p = solver::Position::FromDealNumber(deal);
  solver::AutoPlay::Run(p, freeCells);
  return p;
}

// Plays random legal moves from a deal and shows each position on the way to visit, with the
// move that led there; stops early when a position has no move left.
inline void PlayRandomly(int deal, int freeCells, int steps, unsigned seed,
                         const std::function<void(const solver::Position& before, const solver::Move& move,
                                                  const solver::Position& after)>& visit) {
  std::mt19937 random(seed);
  solver::Position p = PlayStart(deal, freeCells);
  solver::MoveList moves;
  for (int step = 0; step < steps; ++step) {
    solver::MoveGenerator::Generate(p, freeCells, moves);
    if (moves.Empty()) return;
    const auto move = moves[static_cast<int>(random() % static_cast<unsigned>(moves.Size()))].move;
    solver::Position next = p;
    next.Apply(move);
    solver::AutoPlay::AfterMove(next, freeCells, move);
    visit(p, move, next);
    p = next;
  }
}

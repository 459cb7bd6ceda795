/*
 * Packs a position into a fixed-size key and rebuilds it. Reset stores the deal, which Encode and
 * Decode both read to name a column's untouched cards by reference, so a key can only be decoded
 * by a codec reset with the same start. Cells and columns are sorted before writing, so positions
 * that differ only in their order share one key. Writer and reader must agree field by field: four
 * cells, then for each column a header, a chain length and the chain's suit bits.
 */
#include "solver/StateKey.h"

#include <cassert>

namespace solver {
namespace {

// Fills the key's words from the low bit up, keeping the word being filled in a register.
class BitWriter {
 public:
  explicit BitWriter(StateKey& key) : key_(key) {}
  ~BitWriter() {
    // Saves the last, partly filled word. After an exact fill word_ already points past the data,
    // so nothing may be written then.
    if (fill_ != 0) key_.words[word_] = acc_;
  }
  BitWriter(const BitWriter&) = delete;
  BitWriter& operator=(const BitWriter&) = delete;

  // value must fit in bits (at most 32).
  void Put(std::uint64_t value, int bits) {
    acc_ |= value << fill_;
    fill_ += bits;
    // A value may straddle two words: with 60 bits filled, an 8-bit value leaves its low 4 bits
    // here, and value >> 4 starts the next word.
    if (fill_ >= 64) {
      key_.words[word_++] = acc_;
      fill_ -= 64;
      acc_ = fill_ != 0 ? value >> (bits - fill_) : 0;
    }
  }

 private:
  StateKey& key_;
  std::uint64_t acc_ = 0;
  int fill_ = 0;
  int word_ = 0;
};

// Holds its own copy of the words: the card stores of the decoded position then cannot alias
// them, and the reader lives in registers.
class BitReader {
 public:
  explicit BitReader(const StateKey& key) : words_(key.words) {}
  int Get(int bits) {
    const int word = pos_ >> 6;
    const int offset = pos_ & 63;
    std::uint64_t value = words_[word] >> offset;
    // Reading only crosses over when the field needs it, which also keeps the shift below 64: at
    // offset 0 it would be undefined.
    if (offset + bits > 64) value |= words_[word + 1] << (64 - offset);
    pos_ += bits;
    return static_cast<int>(value & ((1ull << bits) - 1));
  }

 private:
  std::array<std::uint64_t, 3> words_;
  int pos_ = 0;
};

constexpr int kCardBits = 6;
constexpr int kHeaderBits = 8;
constexpr int kChainBits = 5;

}  // namespace

void KeyCodec::Reset(const Position& start) {
  dealt_ = start;
  dealtColumnOfBottom_.fill(kNotDealtBottom);
  // Each card exists once, so the bottom card alone identifies its dealt column.
  for (int c = 0; c < Position::kColumns; ++c) {
    if (start.heights[c] != 0) dealtColumnOfBottom_[start.columns[c][0]] = static_cast<std::uint8_t>(c);
  }
}

StateKey KeyCodec::Encode(const Position& p) const {
  StateKey key;
  Write(p, key);
  return key;
}

void KeyCodec::Write(const Position& p, StateKey& key) const {
  BitWriter out(key);

  std::array<CardCode, Position::kCells> cells = p.cells;
  // Descending, so empty cells come last.
  for (int i = 1; i < Position::kCells; ++i) {
    for (int j = i; j > 0 && cells[j] > cells[j - 1]; --j) std::swap(cells[j], cells[j - 1]);
  }
  for (auto card : cells) out.Put(card, kCardBits);

  // Columns ordered by bottom card; empty ones (sort value 255) last.
  std::array<std::uint16_t, Position::kColumns> order{};
  for (int c = 0; c < Position::kColumns; ++c) {
    const int bottom = p.heights[c] ? p.columns[c][0] : 0xFF;
    // The bottom card sits above the column number, so it decides the order, and the low byte
    // still tells which column to read: bottom 20 in column 3 gives 5123.
    order[c] = static_cast<std::uint16_t>(bottom << 8 | c);
  }
  for (int i = 1; i < Position::kColumns; ++i) {
    for (int j = i; j > 0 && order[j] < order[j - 1]; --j) std::swap(order[j], order[j - 1]);
  }

  for (auto entry : order) {
    const int c = entry & 0xFF;
    const int height = p.heights[c];
    if (height == 0) {
      out.Put(0, kHeaderBits);
      continue;
    }
    const auto& cards = p.columns[c];
    const int dealtColumn = dealtColumnOfBottom_[cards[0]];
    // The longest match is taken, so equal columns get equal bits however they came about.
    int kept = 1;
    if (dealtColumn != kNotDealtBottom) {
      const auto& original = dealt_.columns[dealtColumn];
      const int dealtHeight = dealt_.heights[dealtColumn];
      while (kept < height && kept < dealtHeight && cards[kept] == original[kept]) ++kept;
      // Headers share one byte: 0 is an empty column, 1 to 52 a bottom card, and 53 upwards a
      // dealt column with its kept count. Decode splits the last by division and remainder.
      out.Put(static_cast<std::uint64_t>(kDealtBase + dealtColumn * Position::kMaxHeight + kept - 1), kHeaderBits);
    } else {
      out.Put(cards[0], kHeaderBits);
    }
    out.Put(static_cast<std::uint64_t>(height - kept), kChainBits);
    // One bit per card above, lowest card first.
    std::uint64_t suits = 0;
    for (int i = kept; i < height; ++i) {
      // Cards past the dealt part arrived by legal moves, so each must stack on the one below.
      // Otherwise its rank and colour could not be recovered.
      assert(Stacks(cards[i], cards[i - 1]));
      suits |= static_cast<std::uint64_t>(SuitOf(cards[i]) & 1) << (i - kept);
    }
    if (height > kept) out.Put(suits, height - kept);
  }
}

Position KeyCodec::Decode(const StateKey& key) const {
  Position p;
  BitReader in(key);
  std::array<int, kSuits> present{};
  for (int i = 0; i < Position::kCells; ++i) {
    const int card = in.Get(kCardBits);
    p.cells[i] = static_cast<CardCode>(card);
    if (card) ++present[SuitOf(card)];
  }
  for (int c = 0; c < Position::kColumns; ++c) {
    const int header = in.Get(kHeaderBits);
    if (header == 0) continue;
    auto& cards = p.columns[c];
    int height = 0;
    if (header >= kDealtBase) {
      const int dealtColumn = (header - kDealtBase) / Position::kMaxHeight;
      const int kept = (header - kDealtBase) % Position::kMaxHeight + 1;
      for (int i = 0; i < kept; ++i) cards[height++] = dealt_.columns[dealtColumn][i];
    } else {
      cards[height++] = static_cast<CardCode>(header);
    }
    const int chain = in.Get(kChainBits);
    const int suits = chain != 0 ? in.Get(chain) : 0;
    for (int i = 0; i < chain; ++i) {
      const int below = cards[height - 1];
      // The colour opposite to the card below gives the suit pair and the stored bit picks within
      // it: on a red nine, bit 1 means suit 3, rank 8.
      const int suit = (IsRed(below) ? 2 : 0) + (suits >> i & 1);
      cards[height++] = static_cast<CardCode>(MakeCard(suit, RankOf(below) - 1));
    }
    p.heights[c] = static_cast<std::uint8_t>(height);
    for (int i = 0; i < height; ++i) ++present[SuitOf(cards[i])];
  }
  // Foundations fill from the ace without gaps, so the count of absent cards is the top rank: 5
  // spades still in play mean 8 are home.
  for (int s = 0; s < kSuits; ++s) p.home[s] = static_cast<std::uint8_t>(kRanks - present[s]);
  return p;
}

}  // namespace solver

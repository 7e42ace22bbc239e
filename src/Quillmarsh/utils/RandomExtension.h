#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <random>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "Quillmarsh/utils/UtilsRandom.h"

namespace RandomExtension {

// `size` distinct elements of a source in random order, drawn anew on each walk: a walk copies the source
// as it is then and removes each element it yields. The source must outlive the sequence.
template <std::ranges::forward_range Source>
class SampleSequence {
 public:
  using value_type = std::ranges::range_value_t<Source>;

  SampleSequence(const Source& source, std::size_t size) : _source(&source), _size(size) {}

  class Walk {
   public:
    using difference_type = std::ptrdiff_t;
    using value_type = SampleSequence::value_type;

    Walk() = default;
    Walk(const Source& source, std::size_t size) : _state(std::make_shared<State>()) {
      _state->remaining.assign(std::ranges::begin(source), std::ranges::end(source));
      _state->left = std::min(size, _state->remaining.size());
      _state->generator = Utils::freshGenerator();
      draw();
    }
    const value_type& operator*() const { return _state->current; }
    Walk& operator++() {
      draw();
      return *this;
    }
    void operator++(int) { draw(); }
    bool operator==(std::default_sentinel_t) const { return !_state || _state->done; }

   private:
    struct State {
      std::vector<value_type> remaining;
      std::size_t left = 0;
      std::mt19937_64 generator;
      value_type current{};
      bool done = false;
    };

    void draw() {
      if (_state->left == 0) {
        _state->done = true;
        return;
      }
      --_state->left;
      std::uniform_int_distribution<std::size_t> pick(0, _state->remaining.size() - 1);
      const std::size_t index = pick(_state->generator);
      _state->current = _state->remaining[index];
      _state->remaining.erase(_state->remaining.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::shared_ptr<State> _state;
  };

  Walk begin() const { return Walk(*_source, _size); }
  std::default_sentinel_t end() const { return {}; }

 private:
  const Source* _source;
  std::size_t _size;
};

// Checks the arguments at once; the drawing happens when the sequence is walked.
template <std::ranges::forward_range Source>
SampleSequence<Source> Sample(const Source* source, int sampleSize) {
  if (source == nullptr) throw std::invalid_argument("source");
  const auto count = std::ranges::distance(*source);
  if (sampleSize < 0 || sampleSize > count) throw std::out_of_range("sampleSize");
  return SampleSequence<Source>(*source, static_cast<std::size_t>(sampleSize));
}

template <std::ranges::forward_range Source>
SampleSequence<Source> Sample(const Source& source, int sampleSize) {
  return Sample(&source, sampleSize);
}

}  // namespace RandomExtension

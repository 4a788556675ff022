#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

// The states a document had before its changes, to take the changes back and do them again.
// The caller keeps the current state; the history keeps the others, within a limit on the
// bytes they hold (as told by bytesOf, counted whole for every stored state, even where states
// share their contents) and on their number. Going over the limit drops the oldest states
// first: the earliest undo steps, then the redo steps farthest from the current state.
template <class State>
class UndoHistory {
public:
  using BytesOf = std::function<std::size_t(const State&)>;

  UndoHistory(std::size_t maxBytes, std::size_t maxSteps, BytesOf bytesOf)
      : maxBytes_(maxBytes), maxSteps_(maxSteps), bytesOf_(std::move(bytesOf)) {}

  // A change replaced `before` with a new current state. The steps that could be done again
  // are gone.
  void Record(State before) {
    while (!redo_.empty()) {
      DropFront(redo_);
    }
    Push(undo_, std::move(before));
    Trim();
  }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

  // Takes the last change back: returns the state before it, which becomes the current
  // state, and keeps `current` to be done again. Throws std::logic_error with nothing to undo.
  State Undo(State current) { return Step(undo_, redo_, std::move(current)); }
  // Does the last change taken back again. Throws std::logic_error with nothing to redo.
  State Redo(State current) { return Step(redo_, undo_, std::move(current)); }

  std::size_t UndoSteps() const { return undo_.size(); }
  std::size_t RedoSteps() const { return redo_.size(); }
  // What the stored states hold, as bytesOf counts it.
  std::size_t Bytes() const { return bytes_; }

private:
  struct Entry {
    State state;
    std::size_t bytes;
  };
  // Oldest first: the back of each is the step next to the current state.
  using Steps = std::deque<Entry>;

  State Step(Steps& from, Steps& to, State current) {
    if (from.empty()) {
      throw std::logic_error("Nothing to take back or do again");
    }
    Entry next = std::move(from.back());
    from.pop_back();
    bytes_ -= next.bytes;
    Push(to, std::move(current));
    Trim();
    return std::move(next.state);
  }

  void Push(Steps& steps, State state) {
    const std::size_t bytes = bytesOf_(state);
    steps.push_back(Entry{std::move(state), bytes});
    bytes_ += bytes;
  }

  void DropFront(Steps& steps) {
    bytes_ -= steps.front().bytes;
    steps.pop_front();
  }

  void Trim() {
    const auto over = [this] {
      return bytes_ > maxBytes_ || undo_.size() + redo_.size() > maxSteps_;
    };
    while (over() && !undo_.empty()) {
      DropFront(undo_);
    }
    while (over() && !redo_.empty()) {
      DropFront(redo_);
    }
  }

  std::size_t maxBytes_;
  std::size_t maxSteps_;
  BytesOf bytesOf_;
  Steps undo_;
  Steps redo_;
  std::size_t bytes_ = 0;
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

// Qt's image plugins report what their decoders warn of through Qt's message handler only.
// While an instance lives, the warnings given on its thread are kept in it as well; every
// message still goes on to the handler that was installed before, and messages of other
// threads are not kept. Instances on several threads at once are safe; on one thread they nest,
// the innermost keeping.
class DecoderWarnings {
public:
  DecoderWarnings();
  ~DecoderWarnings();
  DecoderWarnings(const DecoderWarnings&) = delete;
  DecoderWarnings& operator=(const DecoderWarnings&) = delete;

  // Whether a kept warning contains text, compared without regard to case.
  bool AnyContains(std::string_view text) const;

private:
  friend struct DecoderWarningsCatch;

  std::vector<std::string> warnings_;
  DecoderWarnings* outer_;
};

#pragma once

// Root of the toolkit's objects; the sender passed to every event handler.
class TObject {
public:
  virtual ~TObject() = default;
};

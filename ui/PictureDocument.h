#pragma once

#include "engine/VisionDeficiency.h"
#include "toolkit/graphics/Bitmap.h"
#include "ui/UndoHistory.h"
#include "ui/ViewGeometry.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The picture the main window works on: the working image, where it came from, the zoom it is
// shown at, the picture as shown, and the changes that can be taken back. It knows no window:
// the view shows Shown(), and everything that reads pixels reads them here.
class PictureDocument {
public:
  // What the working image was made from: the cube, or an opened picture. A scan keeps it.
  struct TPictureOrigin {
    // The opened file's name without its directory; empty for the cube.
    std::string name;
    // The size the zoom levels are percentages of and the navigator reduces: the opened
    // picture's own, 4096 x 4096 for the cube (also before any working image).
    PictureSize fullSize{kCubeSide, kCubeSide};
    // The colour profile the opened picture was converted to sRGB from; empty for the cube and
    // for pictures whose values are their file's own.
    std::string convertedFrom;
  };

  // The view's scroll positions, content coordinates: kept with each step of the history.
  struct TScrollPlace {
    int horz = 0;
    int vert = 0;
  };

  // A working image with the view as it showed it: what a change of the working image
  // replaces and an undo brings back.
  struct TWorkState {
    std::unique_ptr<TBitmap> picture;  // nullptr: no working image yet
    std::uint8_t zoomPercent = 100;
    // Above 100 %: the view's magnification of the picture at 100 %; 1 otherwise.
    int magnification = 1;
    // The shown picture's size: the working image's own when it showed 1:1.
    PictureSize shownSize{0, 0};
    TScrollPlace place;
    TPictureOrigin origin;
  };

  // The history holds at most 1 GiB of pictures: the last 21 changes of a 4096 x 4096
  // picture, and still one of the largest picture that opens (2^28 pixels, 768 MiB). However
  // small the pictures, it keeps no more than 100 steps.
  static constexpr std::size_t kHistoryBytes = std::size_t{1} << 30;
  static constexpr std::size_t kHistorySteps = 100;
  // A stored state's bytes: its picture's rows, counted whole even where a copy shares them.
  static std::size_t StoredBytes(const TWorkState& state);

  // The full-resolution image of the last generation, scan or opened picture; nullptr before
  // the first.
  const TBitmap* WorkPicture() const { return work_.get(); }
  // The picture the view shows: the working image itself (its pixels shared) at its own size,
  // otherwise its rendering at the zoom level; empty before anything was shown.
  const TBitmap& Shown() const { return shown_; }
  bool HasShownPixels() const { return !shown_.Empty(); }
  const TPictureOrigin& Origin() const { return origin_; }
  // The last zoom level applied; 100 whenever the working image shows 1:1.
  std::uint8_t ZoomPercent() const { return zoomPercent_; }
  int Magnification() const { return magnification_; }
  const UndoHistory<TWorkState>& History() const { return history_; }
  // The colour-vision view the main view and the navigator show the picture through; the
  // document's own pixels stay the true colours. It lasts through every change of picture.
  const VisionView& Vision() const { return vision_; }
  void SetVision(const VisionView& vision) { vision_ = vision; }

  // The new working picture: the history keeps the current one (shown at `place`), `picture`
  // from `origin` takes its place, `fill` works on it, and it shows at its own size.
  void NewWorkPicture(std::unique_ptr<TBitmap> picture, const TPictureOrigin& origin,
                      TScrollPlace place, const std::function<void(TBitmap&)>& fill);
  // Shows the working image 1:1, sharing its pixels; with none, an empty picture.
  void ShowAtOwnSize();
  // Shows the working image at percent/100 of the original picture's size (not the working
  // image's: a scan of a zoomed picture zooms as the picture it came from); white before any
  // working image.
  void ZoomTo(std::uint8_t percent);
  // Each shown pixel a block of magnification x magnification view pixels, over the picture
  // of 100 %. True when the shown picture had to become that one.
  bool MagnifyTo(int magnification);
  // Frees the shown picture before a new working image is made, keeping what the history
  // records of it.
  void ReleaseShown();

  // Takes the last change back (or does the last one taken back again), the current state
  // kept at `place`; the place the restored state was shown at. Nothing to do: false.
  bool Undo(TScrollPlace& place);
  bool Redo(TScrollPlace& place);

private:
  TWorkState TakeState(TScrollPlace place);
  void Restore(TWorkState state);
  // Undo or Redo of the history, the current state kept at `place`, which becomes the place
  // of the state restored.
  void Step(TWorkState (UndoHistory<TWorkState>::*step)(TWorkState), TScrollPlace& place);

  std::unique_ptr<TBitmap> work_;
  TBitmap shown_;
  // The shown picture's size, kept while ReleaseShown has freed its pixels.
  PictureSize shownSize_{0, 0};
  TPictureOrigin origin_;
  std::uint8_t zoomPercent_ = 100;
  int magnification_ = 1;
  VisionView vision_;
  UndoHistory<TWorkState> history_{kHistoryBytes, kHistorySteps, &PictureDocument::StoredBytes};
};

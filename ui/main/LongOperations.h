#pragma once

#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/Gauge.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "ui/PictureDocument.h"
#include "ui/main/PictureCaption.h"

#include "engine/ProgressCallback.h"

#include <functional>
#include <memory>
#include <string>

// The long operations that make a new working image, "Set BitMap" and "Scan", in their frame:
// the gauge counts the pixels done and the label shows the time the work took.
class LongOperations {
public:
  // The channel and percentage boxes the scan reads.
  struct TScanBoxes {
    const TEdit& start;
    const TEdit& end;
    const TEdit& red;
    const TEdit& green;
    const TEdit& blue;
  };

  LongOperations(PictureDocument& document, TForm& form, TImage& view, TGauge& gauge,
                 TLabel& elapsed, TScanBoxes boxes, PictureCaption& caption);

  // "Set BitMap": the whole colour cube, whatever size a zoom has left the view at.
  void MakeCube();
  // "Scan": whitens every pixel of the shown picture that equals a shade of the channel boxes'
  // colour between the percentage boxes.
  void Scan();

  // A timed change of the shown picture, as "Scan" is: `readInputs` reads and checks what the
  // change needs and may refuse before anything changes, the shown picture must exist (else the
  // refusal names `action`), and `change` then works on a 24-bit copy of it that becomes the
  // working image, undoable, from the same origin.
  void ChangeShownPicture(const std::string& action, const std::function<void()>& readInputs,
                          const std::function<void(TBitmap&, const ProgressCallback&)>& change);

  // Resets the gauge; `prepare` reads its inputs and makes the new image, and may refuse,
  // leaving the working image as it was; `fill` then works on it with the gauge counting its
  // pixels, and the view shows the result and the label the time `fill` took. The new image
  // was made from `origin`.
  void Run(const std::function<std::unique_ptr<TBitmap>()>& prepare,
           const std::function<void(TBitmap&, const ProgressCallback&)>& fill,
           const PictureDocument::TPictureOrigin& origin);

private:
  PictureDocument& document_;
  TForm& form_;
  TImage& view_;
  TGauge& gauge_;
  TLabel& elapsed_;
  TScanBoxes boxes_;
  PictureCaption& caption_;
};

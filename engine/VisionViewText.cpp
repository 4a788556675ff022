#include "engine/VisionViewText.h"

#include "engine/ColourText.h"

std::string VisionTypeName(VisionType type) {
  switch (type) {
    case VisionType::Protan:
      return "protan";
    case VisionType::Deutan:
      return "deutan";
    case VisionType::Tritan:
      return "tritan";
    case VisionType::Achromatopsia:
      return "achromatopsia";
    case VisionType::Normal:
      break;
  }
  return "normal";
}

std::string VisionViewLabel(const VisionView& view) {
  std::string label = VisionTypeName(view.type);
  if (HasSeverity(view.type)) {
    label.append(" ").append(std::to_string(view.severityTenths * 10)).append("%");
  }
  return label;
}

std::string VisionTitleSuffix(const VisionView& view) {
  if (view.type == VisionType::Normal) {
    return "";
  }
  std::string suffix = " [";
  suffix.append(VisionViewLabel(view)).append("]");
  return suffix;
}

std::string SeenAsLine(ColourValue pick, const VisionView& view) {
  if (view.type == VisionType::Normal) {
    return "";
  }
  std::string line = "Seen as ";
  line.append(HexText(SimulatedColour(pick, view)))
      .append(" (")
      .append(VisionViewLabel(view))
      .append(")");
  return line;
}

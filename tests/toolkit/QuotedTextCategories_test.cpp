#include "toolkit/base/QuotedText.h"

#include <QChar>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

bool IsHiddenCategory(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Separator_Space:
      return c != U' ';
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
      return true;
    default:
      return false;
  }
}

// Through UTF-16, as an edit box holds it (Qt's UTF-32 decoder would drop a U+FEFF).
std::string Utf8(char32_t c) {
  if (!QChar::requiresSurrogates(c)) {
    return QString(QChar(c)).toStdString();
  }
  const QChar pair[] = {QChar(QChar::highSurrogate(c)), QChar(QChar::lowSurrogate(c))};
  return QString(pair, 2).toStdString();
}

// Every code point, against the character database the edit boxes themselves use. Code points
// that database leaves unassigned are skipped: it may be older than the escaping's Unicode 15.0.
TEST(QuotedTextCategoriesTest, EscapesExactlyTheCharactersOfTheHiddenCategories) {
  std::string wrong;
  int checked = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (surrogate || QChar::category(c) == QChar::Other_NotAssigned) {
      continue;
    }
    const std::string typed = Utf8(c);
    const bool escaped = QuotedText(typed) != typed;
    if (escaped != IsHiddenCategory(c) && wrong.size() < 200) {
      wrong += " U+" + QString::number(c, 16).toUpper().toStdString();
    }
    ++checked;
  }
  EXPECT_EQ(wrong, "") << "escaped or shown wrongly";
  // Qt's tables assign well over a quarter of a million code points.
  EXPECT_GT(checked, 250000);
}

}  // namespace

#include "toolkit/qt/PortalColourPick.h"

#include "tests/support/ColourValuePrinter.h"
#include "tests/support/FakeScreenshotPortal.h"
#include "tests/support/PrivateSessionBus.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TOutcome = TScreenPick::TOutcome;
using namespace std::chrono_literals;

const std::string kUnavailable =
    "Picking from the screen needs an X11 display or the desktop portal "
    "(org.freedesktop.portal.Screenshot)";
const std::string kWithoutColour =
    "The desktop portal answered the colour pick without a colour of three channels 0-1";

// Generous for a loaded machine: a stand-in that answers at all answers within milliseconds.
constexpr std::chrono::milliseconds kAnswerWait = 20s;

const char* OutcomeName(TOutcome outcome) {
  switch (outcome) {
    case TOutcome::Picked:
      return "Picked";
    case TOutcome::Cancelled:
      return "Cancelled";
    case TOutcome::Unavailable:
      return "Unavailable";
    case TOutcome::Failed:
      return "Failed";
  }
  return "?";
}

// Sets an environment variable for as long as this lives, then puts back what was there.
class ScopedVariable {
public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
  const char* name_;
  std::optional<std::string> old_;
};

// Each test on a session bus of its own, named by DBUS_SESSION_BUS_ADDRESS for the test only.
class PortalColourPickTest : public testing::Test {
protected:
  // A pick with the stand-in portal answering as portalArguments say.
  TScreenPick PickAnswering(const std::vector<std::string>& portalArguments,
                            std::chrono::milliseconds answerTimeout = kAnswerWait) {
    portal_ = std::make_unique<FakeScreenshotPortal>(bus_, portalArguments);
    return PickColourThroughPortal(answerTimeout);
  }

  PrivateSessionBus bus_;
  ScopedVariable address_{"DBUS_SESSION_BUS_ADDRESS", bus_.Address()};
  std::unique_ptr<FakeScreenshotPortal> portal_;
};

struct AnswerCase {
  std::string name;
  std::vector<std::string> portal;
  TOutcome outcome;
  std::string message;
  // The colour picked, for a pick.
  ColourValue colour;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.name;
}

class PortalAnswerTest : public PortalColourPickTest,
                         public testing::WithParamInterface<AnswerCase> {};

TEST_P(PortalAnswerTest, GivesTheOutcomeTheAnswerMeans) {
  const AnswerCase& c = GetParam();
  const TScreenPick pick = PickAnswering(c.portal);
  EXPECT_EQ(OutcomeName(pick.outcome), std::string(OutcomeName(c.outcome)))
      << "message: " << pick.message << "\nportal: " << portal_->Output();
  EXPECT_EQ(pick.message, c.message);
  if (c.outcome == TOutcome::Picked) {
    EXPECT_EQ(pick.colour, c.colour);
  }
  // The portal tells no position.
  EXPECT_FALSE(pick.hasPosition);
}

const ColourValue kOrange = ColourValue::FromChannels(255, 128, 0);

INSTANTIATE_TEST_SUITE_P(
    Answers, PortalAnswerTest,
    testing::Values(
        // Red, green and blue in their own channels; 0.5 is 127.5, which rounds up.
        AnswerCase{"colour", {"colour", "1", "0.5", "0"}, TOutcome::Picked, "", kOrange},
        AnswerCase{"cancel", {"cancel"}, TOutcome::Cancelled, "", {}},
        AnswerCase{"ended some other way",
                   {"other"},
                   TOutcome::Failed,
                   "The desktop portal ended the colour pick without a colour (response 2)",
                   {}},
        AnswerCase{"D-Bus error",
                   {"error"},
                   TOutcome::Failed,
                   "The desktop portal's colour pick failed: org.freedesktop.portal.Error.Failed: "
                   "the stand-in was told to fail",
                   {}},
        // The answer sent before the reply to the call: only a caller that listened on the
        // handle it predicted before calling sees it.
        AnswerCase{"answer before the reply",
                   {"--before-reply", "colour", "1", "0.5", "0"},
                   TOutcome::Picked,
                   "",
                   kOrange},
        // A portal older than xdg-desktop-portal 0.9: the answer comes on the handle it returns.
        AnswerCase{"handle of the portal's own",
                   {"--own-handle", "colour", "1", "0.5", "0"},
                   TOutcome::Picked,
                   "",
                   kOrange},
        AnswerCase{"portal that will not say what it offers",
                   {"--refuse-introspection", "colour", "1", "0.5", "0"},
                   TOutcome::Failed,
                   "Asking the desktop portal for its colour pick failed: "
                   "org.freedesktop.DBus.Error.AccessDenied: the stand-in will not say what it "
                   "offers",
                   {}},
        AnswerCase{"portal without PickColor",
                   {"--version", "1", "cancel"},
                   TOutcome::Unavailable,
                   kUnavailable,
                   {}},
        // Answers no portal should give: a clear message, never a made-up colour.
        AnswerCase{"done without a colour", {"no-colour"}, TOutcome::Failed, kWithoutColour, {}},
        AnswerCase{
            "channel above 1", {"colour", "1.5", "0", "0"}, TOutcome::Failed, kWithoutColour, {}},
        AnswerCase{
            "channel below 0", {"colour", "0", "0", "-0.1"}, TOutcome::Failed, kWithoutColour, {}},
        AnswerCase{"channel not a number",
                   {"colour", "0", "nan", "0"},
                   TOutcome::Failed,
                   kWithoutColour,
                   {}}));

struct RoundingCase {
  // A channel as the portal sends it, written as Python's float() reads it.
  std::string unit;
  int eightBits;
};

void PrintTo(const RoundingCase& c, std::ostream* os) {
  *os << c.unit << " -> " << c.eightBits;
}

class PortalRoundingTest : public PortalColourPickTest,
                           public testing::WithParamInterface<RoundingCase> {};

TEST_P(PortalRoundingTest, RoundsEachChannelToTheNearestEightBitValueHalvesUp) {
  const RoundingCase& c = GetParam();
  const TScreenPick pick = PickAnswering({"colour", c.unit, c.unit, c.unit});
  ASSERT_EQ(OutcomeName(pick.outcome), std::string("Picked")) << pick.message;
  EXPECT_EQ(pick.colour, ColourValue::FromChannels(c.eightBits, c.eightBits, c.eightBits));
}

INSTANTIATE_TEST_SUITE_P(
    Channels, PortalRoundingTest,
    testing::Values(RoundingCase{"0", 0}, RoundingCase{"1", 255},
                    // 63.75: the nearest, not the value below.
                    RoundingCase{"0.25", 64},
                    // 2.5 exactly in double: a half goes up, not to the even neighbour.
                    RoundingCase{"0.00980392156862745", 3}, RoundingCase{"0.5", 128},
                    // Just below and just above the half of the first step.
                    RoundingCase{"0.0019607", 0}, RoundingCase{"0.0019609", 1},
                    // 84.99999: a portal's 85 / 255 written to seven decimals.
                    RoundingCase{"0.3333333", 85}, RoundingCase{"0.6", 153}));

TEST_F(PortalColourPickTest, AsksWithoutAParentWindowAndWithAHandleTokenOfItsOwn) {
  PickAnswering({"cancel"});
  EXPECT_NE(portal_->Output().find("PickColor parent_window='' handle_token='shadecube_"),
            std::string::npos)
      << portal_->Output();
}

TEST_F(PortalColourPickTest, ABusWithoutThePortalIsUnavailable) {
  const TScreenPick pick = PickColourThroughPortal(kAnswerWait);
  EXPECT_EQ(OutcomeName(pick.outcome), std::string("Unavailable"));
  EXPECT_EQ(pick.message, kUnavailable);
}

TEST_F(PortalColourPickTest, NoSessionBusIsUnavailable) {
  const ScopedVariable nowhere("DBUS_SESSION_BUS_ADDRESS",
                               "unix:path=" + (bus_.WorkDir() / "no-bus-here").string());
  const TScreenPick pick = PickColourThroughPortal(kAnswerWait);
  EXPECT_EQ(OutcomeName(pick.outcome), std::string("Unavailable"));
  EXPECT_EQ(pick.message, kUnavailable);
}

TEST_F(PortalColourPickTest, APortalThatNeverAnswersFailsAfterTheTimeoutAndClosesTheRequest) {
  const TScreenPick pick = PickAnswering({"silent"}, 500ms);
  EXPECT_EQ(OutcomeName(pick.outcome), std::string("Failed"));
  EXPECT_EQ(pick.message, "The desktop portal did not answer the colour pick within 0.5 seconds");
  EXPECT_NE(portal_->Output().find("Close /org/freedesktop/portal/desktop/request/"),
            std::string::npos)
      << portal_->Output();
}

TEST_F(PortalColourPickTest, EachPickFindsTheSessionBusNamedAtItsCall) {
  // A first pick on a bus without the portal must not tie later picks to that bus.
  ASSERT_EQ(OutcomeName(PickColourThroughPortal(kAnswerWait).outcome), std::string("Unavailable"));
  PrivateSessionBus other;
  const ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", other.Address());
  const FakeScreenshotPortal portal(other, {"colour", "0", "0", "1"});
  const TScreenPick pick = PickColourThroughPortal(kAnswerWait);
  EXPECT_EQ(OutcomeName(pick.outcome), std::string("Picked")) << pick.message;
  EXPECT_EQ(pick.colour, ColourValue::FromChannels(0, 0, 255));
}

}  // namespace

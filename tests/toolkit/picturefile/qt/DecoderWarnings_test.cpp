#include "toolkit/picturefile/qt/DecoderWarnings.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

std::mutex recording;
std::vector<std::string> passedOn;

void Record(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
  const std::lock_guard<std::mutex> lock(recording);
  passedOn.push_back(message.toStdString());
}

// Every message goes to a recording handler of the test's own.
class DecoderWarningsTest : public testing::Test {
protected:
  DecoderWarningsTest() : previous_(qInstallMessageHandler(&Record)) { passedOn.clear(); }
  ~DecoderWarningsTest() override { qInstallMessageHandler(previous_); }

private:
  QtMessageHandler previous_;
};

}  // namespace

TEST_F(DecoderWarningsTest, KeepsThisThreadsWarningsAndPassesEveryMessageOn) {
  {
    const DecoderWarnings warnings;
    qWarning("Corrupt JPEG data: PREMATURE END of data segment");
    qInfo("premature end, but only information");
    std::thread([] { qWarning("premature end on another thread"); }).join();
    EXPECT_TRUE(warnings.AnyContains("premature end of data"));
    EXPECT_FALSE(warnings.AnyContains("information"));
    EXPECT_FALSE(warnings.AnyContains("another thread"));
  }
  qWarning("after the read");
  EXPECT_EQ(passedOn,
            (std::vector<std::string>{"Corrupt JPEG data: PREMATURE END of data segment",
                                      "premature end, but only information",
                                      "premature end on another thread", "after the read"}));
  // The test's handler is back in place.
  EXPECT_EQ(qInstallMessageHandler(&Record), &Record);
}

TEST_F(DecoderWarningsTest, NestedInstancesKeepTheirOwn) {
  const DecoderWarnings outer;
  qWarning("first");
  {
    const DecoderWarnings inner;
    qWarning("second");
    EXPECT_FALSE(inner.AnyContains("first"));
    EXPECT_TRUE(inner.AnyContains("second"));
  }
  qWarning("third");
  EXPECT_TRUE(outer.AnyContains("first"));
  EXPECT_FALSE(outer.AnyContains("second"));
  EXPECT_TRUE(outer.AnyContains("third"));
}

// Instances on two threads at once: each keeps its own, and the handler is put back once.
TEST_F(DecoderWarningsTest, InstancesOnSeveralThreadsKeepTheirOwn) {
  std::vector<int> kept(2);
  auto keep = [&kept](int index) {
    const DecoderWarnings warnings;
    for (int i = 0; i < 100; ++i) {
      qWarning("thread %d", index);
    }
    kept[static_cast<std::size_t>(index)] =
        (warnings.AnyContains("thread " + std::to_string(index)) ? 1 : 0) +
        (warnings.AnyContains("thread " + std::to_string(1 - index)) ? 2 : 0);
  };
  std::thread first(keep, 0);
  std::thread second(keep, 1);
  first.join();
  second.join();
  EXPECT_EQ(kept, (std::vector<int>{1, 1}));
  EXPECT_EQ(passedOn.size(), 200u);
  EXPECT_EQ(qInstallMessageHandler(&Record), &Record);
}

// The result codes name the texts the user is shown for them.
#include "simlink/link_result.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

struct MessageCase {
    LinkResult code;
    const wchar_t* text;
};

class ResultTexts : public testing::TestWithParam<MessageCase> {};

TEST_P(ResultTexts, EachCodeIndexesItsOwnText) {
    EXPECT_EQ(ResultMessage(GetParam().code), GetParam().text);
    EXPECT_EQ(ResultMessages[static_cast<std::size_t>(GetParam().code)], GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ResultTexts,
    testing::Values(MessageCase{LinkResult::Okay, L"Okay"},
                    MessageCase{LinkResult::NoModule,
                                L"Cannot link to FSUIPC or WideClient (make sure FS is running "
                                L"and FSUIPC.dll is installed)"},
                    MessageCase{LinkResult::BadData, L"IPC request contains bad data"},
                    MessageCase{LinkResult::BlockFull, L"Read or Write request cannot be added, "
                                                       L"memory for Process is full"}));

TEST(ResultTexts, CodeOutsideTheTableGetsNoText) {
    EXPECT_TRUE(ResultMessage(static_cast<LinkResult>(16)).empty());
}

TEST(SimKinds, AreIndexedByTheSimulatorKind) {
    EXPECT_EQ(SimKinds[0], L"Any");
    EXPECT_EQ(SimKinds[6], L"FS2002");
    EXPECT_EQ(SimKinds[8], L"FSYETANOTHER");
}

} // namespace
} // namespace tarnwick

// The result codes name the texts the user is shown for them, and the simulator kinds their names:
// every entry, as the user reads it.
#include "simlink/link_result.h"

#include <gtest/gtest.h>

#include <array>

namespace tarnwick {
namespace {

// Compares the result texts and simulator names with copies written out here, so that a changed,
// moved or missing entry fails. An entry's position is its number: kTexts[11] is the text for code
// 11, TimedOut. The texts are checked both by direct index and through ResultMessage, and the
// named codes against literal numbers.
constexpr std::array<const wchar_t*, 16> kTexts{
    L"Okay",
    L"Attempt to Open when already Open",
    L"Cannot link to FSUIPC or WideClient (make sure FS is running and FSUIPC.dll is installed)",
    L"Failed to Register common message with Windows",
    L"Failed to create Atom for mapping filename",
    L"Failed to create a file mapping object",
    L"Failed to open a view to the file map",
    L"Incorrect version of FSUIPC, or not FSUIPC",
    L"Sim is not version requested",
    L"Call cannot execute, link not Open",
    L"Call cannot execute: no requests accumulated",
    L"IPC timed out all retries",
    L"IPC sendmessage failed all retries",
    L"IPC request contains bad data",
    L"Maybe running on WideClient, but FS not running on Server, or wrong FSUIPC",
    L"Read or Write request cannot be added, memory for Process is full",
};

TEST(ResultTexts, EachCodeIndexesItsOwnText) {
    // Ends the test on a size mismatch, before the loop could index past the end of a shorter
    // table.
    ASSERT_EQ(ResultMessages.size(), kTexts.size());
    for (std::size_t code = 0; code < kTexts.size(); ++code) {
        EXPECT_EQ(ResultMessages[code], kTexts[code]) << "code " << code;
        EXPECT_EQ(ResultMessage(static_cast<LinkResult>(code)), kTexts[code]) << "code " << code;
    }
}

// With the table test this ties each name here to its text: BlockFull is 15, and entry 15 says the
// memory for Process is full.
TEST(ResultTexts, TheNamedCodesAreTheirNumbers) {
    EXPECT_EQ(int(LinkResult::Okay), 0);
    EXPECT_EQ(int(LinkResult::NoModule), 2);
    EXPECT_EQ(int(LinkResult::WrongModule), 7);
    EXPECT_EQ(int(LinkResult::NotOpen), 9);
    EXPECT_EQ(int(LinkResult::TimedOut), 11);
    EXPECT_EQ(int(LinkResult::SendFailed), 12);
    EXPECT_EQ(int(LinkResult::BadData), 13);
    EXPECT_EQ(int(LinkResult::NoServerSim), 14);
    EXPECT_EQ(int(LinkResult::BlockFull), 15);
}

// The texts cover codes 0 to 15, so 16 is the first one past the end.
TEST(ResultTexts, CodeOutsideTheTableGetsNoText) {
    EXPECT_TRUE(ResultMessage(static_cast<LinkResult>(16)).empty());
}

TEST(SimKinds, AreIndexedByTheSimulatorKind) {
    // Here too the position is the number: 0 is Any and 6 is FS2002.
    constexpr std::array<const wchar_t*, 9> kNames{
        L"Any", L"FS98", L"FS2K", L"CFS2", L"CFS1", L"FLY", L"FS2002", L"FSNEXT", L"FSYETANOTHER",
    };
    ASSERT_EQ(SimKinds.size(), kNames.size());
    for (std::size_t kind = 0; kind < kNames.size(); ++kind)
        EXPECT_EQ(SimKinds[kind], kNames[kind]) << "kind " << kind;
}

} // namespace
} // namespace tarnwick

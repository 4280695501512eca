// The readers over the scripted module: the numbers and texts they give, the boxes they show when
// the connect, the queueing or the batch fails, and the one link they leave open.
#include "simlink/fs_functions.h"
#include "testing/module_facts.h"
#include "testing/recording_message_box.h"
#include "testing/scripted_port.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

using namespace std::string_literals;
using Texts = std::vector<std::wstring>;

// One scripted module, one box recorder and the readers wired to both, built afresh for each test
// or loop step so no count or text carries over. The member order matters: `sim` keeps working
// through `port` and `boxes`, so it is declared last, built after them and destroyed before them,
// while its destructor can still release the link through the port.
struct Reader {
    ScriptedPort port;
    RecordingMessageBox boxes;
    FSFunctions sim{port, boxes, &Latin1Text};

    // Matches the whole recorded string, so a call logged with arguments has to be given with
    // them: "DeleteAtom" is logged bare, whereas "AddAtom" alone would not match "AddAtom
    // FSASMLIB:IPC:1A4:1".
    int Count(const std::string& call) const {
        return int(std::count(port.calls.begin(), port.calls.end(), call));
    }
    // Offset and size of the first record of the last batch the module was sent.
    std::pair<std::int32_t, std::int32_t> LastRead() const {
        // Needs at least one batch sent, since back() on an empty vector is undefined. A read
        // sends its version exchange first, so after a successful read the last block is the
        // read's own.
        const std::vector<std::byte>& block = port.blocksSent.back();
        // Puts four bytes together by hand, lowest first, so the check relies neither on the test
        // machine's byte order nor on the code under test. Bytes B8 02 00 00 give 0x02B8.
        const auto word = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < 4; ++i)
                value |= std::to_integer<std::uint32_t>(block[at + i]) << (8 * i);
            return static_cast<std::int32_t>(value);
        };
        // A record starts with its 4-byte identifier field, so the offset lies at byte 4 and the
        // size at byte 8 of the block.
        return {word(4), word(8)};
    }
};

// The prefix tells which step failed: "Can't connect to Flight Simulator: " for the connect,
// "Reading: " for queueing the read, "Processing: " for sending the batch and taking its data.
const std::wstring kNotOpen = L"Reading: Call cannot execute, link not Open";

const std::wstring kNoModule = L"Can't connect to Flight Simulator: Cannot link to FSUIPC or "
                               L"WideClient (make sure FS is running and FSUIPC.dll is installed)";

// The byte count doubles as the size asked for, so a case cannot ask for more bytes than it sets.
struct NumberCase {
    std::vector<std::uint8_t> bytes; // as the simulator holds them, read with their count
    std::int32_t value;
};

class ReadSimLongTest : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadSimLongTest, AssemblesTheBytesLittleEndian) {
    Reader reader;
    const std::int32_t offset = facts::kAltitude.offset;
    const auto size = static_cast<std::int32_t>(GetParam().bytes.size());
    reader.port.memory.SetBytes(offset, GetParam().bytes);

    EXPECT_EQ(reader.sim.ReadSimLong(offset, size), GetParam().value);

    EXPECT_EQ(reader.boxes.texts, Texts{});
    // Shows that the value came from the request that was meant: the first record in the last
    // block must carry this offset and the true size, not a size rounded up to four.
    EXPECT_EQ(reader.LastRead(), std::make_pair(offset, size));
}

// Worked by hand: 10 02 is 0x0210, or 528, and 18 FC FF FF is 0xFFFFFC18, or -1000. Only a full
// four bytes can turn negative; three bytes of FF stay 16777215, because shorter values are not
// sign-extended.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSimLongTest,
    testing::Values(NumberCase{{0x10, 0x02}, 528}, NumberCase{{0xFE}, 254},
                    NumberCase{{0x01, 0x02, 0x03}, 0x030201},
                    NumberCase{{0xFF, 0xFF, 0xFF}, 0xFFFFFF},
                    NumberCase{{0x00, 0x7D, 0x00, 0x00}, 32000},
                    NumberCase{{0xFF, 0xFF, 0xFF, 0x7F}, std::numeric_limits<std::int32_t>::max()},
                    // a top byte of 0x80 or more: the two's-complement number
                    NumberCase{{0xF6, 0xFF, 0xFF, 0xFF}, -10},
                    NumberCase{{0xFF, 0xFF, 0xFF, 0xFF}, -1},
                    NumberCase{{0x00, 0x00, 0x00, 0x80}, std::numeric_limits<std::int32_t>::min()},
                    NumberCase{{0x18, 0xFC, 0xFF, 0xFF}, -1000}));

// The size is checked before anything else: the port sees no call at all, so there is no connect,
// and hence no box even if the module were away.
TEST(ReadSimLong, ReadsNothingForASizeOutsideOneToFour) {
    // Zero and 5 are the nearest sizes on either side of the allowed range; -1 and 1 << 30 stand
    // for negative and huge ones.
    for (std::int32_t size : {0, 5, -1, 1 << 30}) {
        Reader reader;
        EXPECT_EQ(reader.sim.ReadSimLong(facts::kAltitude.offset, size), 0) << size;
        EXPECT_EQ(reader.port.calls, std::vector<std::string>{}) << size;
        EXPECT_EQ(reader.boxes.texts, Texts{}) << size;
    }
}

struct TextCase {
    std::vector<std::uint8_t> bytes;
    std::wstring text;
};

class ReadSimTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ReadSimTextTest, GivesOneCharacterPerByteNulsKept) {
    Reader reader;
    const std::int32_t offset = facts::kDme1Distance.offset;
    const auto size = static_cast<std::int32_t>(GetParam().bytes.size());
    reader.port.memory.SetBytes(offset, GetParam().bytes);

    const std::wstring text = reader.sim.ReadSimText(offset, size);

    EXPECT_EQ(text, GetParam().text);
    // Checked apart from the text itself because callers get the field at its full width: a reader
    // that stopped at the first NUL would give 4 characters for "12.3" and its NUL instead of 5.
    EXPECT_EQ(text.size(), GetParam().bytes.size());
    EXPECT_EQ(reader.boxes.texts, Texts{});
    EXPECT_EQ(reader.LastRead(), std::make_pair(offset, size));
}

// The s suffix keeps the NULs in the expected texts; a plain literal would be cut at the first
// one. One text is split in two pieces because "\02" would be read as a single octal escape, not
// as a NUL followed by the digit 2. The bytes from 0x80 up must come out as the code points of the
// same number, as Latin1Text decodes them.
INSTANTIATE_TEST_SUITE_P(Cases, ReadSimTextTest,
                         testing::Values(TextCase{{'1', '2', '.', '3', 0}, L"12.3\0"s},
                                         TextCase{{' ', '1', '2', '.', '5'}, L" 12.5"},
                                         TextCase{{0, 0, 0, 0, 0}, L"\0\0\0\0\0"s},
                                         TextCase{{'1', 0, '2', 0, ' '},
                                                  L"1\0"s
                                                  L"2\0 "s},
                                         TextCase{{0xB0, 0xE9, 0x80, 0xFF, '7'},
                                                  L"\u00B0\u00E9\u0080\u00FF7"},
                                         TextCase{{'9'}, L"9"}));

// Unlike ReadSimLong, the size is not turned away up front: the connect succeeds, showing no box,
// and the queueing step then refuses the record. Size 0x8000 is the whole block, more than the
// 0x7F00 capacity even before the header is counted, and the largest int must be refused too
// rather than wrap round to something that fits.
TEST(ReadSimText, ShowsReadingForASizeTheBlockCannotTake) {
    for (std::int32_t size : {-1, 0x8000, std::numeric_limits<std::int32_t>::max()}) {
        Reader reader;
        EXPECT_EQ(reader.sim.ReadSimText(facts::kDme1Distance.offset, size), L"") << size;
        EXPECT_EQ(reader.boxes.texts,
                  Texts{L"Reading: Read or Write request cannot be added, memory for Process is "
                        L"full"})
            << size;
    }
}

struct ConnectFailure {
    // Becomes the end of the test's name through the lambda at the foot of the list, so it must be
    // unique there and hold only letters, digits or underscores, as GoogleTest requires.
    const char* name;
    std::function<void(ScriptedPort&)> arrange;
    LinkResult code;
    std::wstring box; // as the user reads it
};

class FailedConnect : public testing::TestWithParam<ConnectFailure> {};

// A failed connect does not end the read: it goes on to queue its request, which fails in turn
// because no link is open. That gives two boxes, in that order, and an empty value.
TEST_P(FailedConnect, ShowsTwoBoxesAndGivesNothingPerRead) {
    Reader reader;
    GetParam().arrange(reader.port);

    EXPECT_EQ(reader.sim.ReadSimLong(facts::kIndicatedAirspeed.offset, 4), 0);
    EXPECT_EQ(reader.boxes.texts, (Texts{GetParam().box, kNotOpen}));
    // Keeps the connect's own code, not the NotOpen that the queueing step reported after it.
    EXPECT_EQ(reader.sim.LastConnectResult(), GetParam().code);

    EXPECT_EQ(reader.sim.ReadSimText(facts::kDme1Distance.offset, 5), L"");
    // The second read tries the connect again instead of remembering the failure, so the same pair
    // of boxes appears once more.
    EXPECT_EQ(reader.boxes.texts, (Texts{GetParam().box, kNotOpen, GetParam().box, kNotOpen}));
    // Whatever the connect had taken before the step that failed, such as the atom when the
    // mapping fails, has been given back.
    EXPECT_TRUE(reader.port.HoldsNothing());
}

// The cases follow the connect's steps: window, atom, mapping, view, then the version exchange. A
// mapping name already in use counts as a failure even though the port could hand out a handle.
// The old module is one below the minimum, 0x19980004 against 0x19980005, with a simulator version
// that carries the 0xFADE tag, so the module version alone is what fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedConnect,
    testing::Values(
        ConnectFailure{"NoModule", [](ScriptedPort& port) { port.windows.clear(); },
                       LinkResult::NoModule, kNoModule},
        ConnectFailure{"AtomFails", [](ScriptedPort& port) { port.atomFails = true; },
                       LinkResult::AtomFailed,
                       L"Can't connect to Flight Simulator: Failed to create Atom for mapping "
                       L"filename"},
        ConnectFailure{
            "MappingTaken", [](ScriptedPort& port) { port.mappingExists = true; },
            LinkResult::MappingFailed,
            L"Can't connect to Flight Simulator: Failed to create a file mapping object"},
        ConnectFailure{"ViewFails", [](ScriptedPort& port) { port.viewFails = true; },
                       LinkResult::ViewFailed,
                       L"Can't connect to Flight Simulator: Failed to open a view to the file map"},
        ConnectFailure{"OldModule",
                       [](ScriptedPort& port) { port.SetVersions(0x19980004, 0xFADE0006); },
                       LinkResult::WrongModule,
                       L"Can't connect to Flight Simulator: Incorrect version of FSUIPC, or not "
                       L"FSUIPC"},
        ConnectFailure{
            "ModuleNeverAnswers",
            [](ScriptedPort& port) { port.answer = [](int) { return SendOutcome::Timeout(0); }; },
            LinkResult::TimedOut, L"Can't connect to Flight Simulator: IPC timed out all retries"},
        ConnectFailure{"ModuleNeverAnswersWithAnError",
                       [](ScriptedPort& port) {
                           // The same silence as in the case before, but with a nonzero last
                           // error: that alone changes the outcome from TimedOut to SendFailed.
                           port.answer = [](int) { return SendOutcome::Timeout(1460); };
                       },
                       LinkResult::SendFailed,
                       L"Can't connect to Flight Simulator: IPC sendmessage failed all retries"}),
    [](const testing::TestParamInfo<ConnectFailure>& info) { return info.param.name; });

struct ProcessFailure {
    const char* name;
    std::function<void(ScriptedPort&)> spoilTheRead; // the version exchange is the first send
    std::wstring box;
};

class FailedProcessing : public testing::TestWithParam<ProcessFailure> {};

TEST_P(FailedProcessing, ShowsProcessingAndGivesNothing) {
    Reader reader;
    GetParam().spoilTheRead(reader.port);

    EXPECT_EQ(reader.sim.ReadSimLong(facts::kAltitude.offset, 4), 0);
    EXPECT_EQ(reader.sim.ReadSimText(facts::kDme2Distance.offset, 5), L"");

    const std::wstring box = L"Processing: " + GetParam().box;
    // One box per read here, not two: the link did open and the request was queued, so only the
    // last step has something to report.
    EXPECT_EQ(reader.boxes.texts, (Texts{box, box}));
    // A failed batch leaves the connect's result alone; it speaks of the connect only.
    EXPECT_EQ(reader.sim.LastConnectResult(), LinkResult::Okay);
    EXPECT_TRUE(reader.sim.LinkOpen()) << "the link stays open after a read";
}

// The reads' version exchanges are sends 1 and 13: each read's batch is sent 11 times in all.
SendOutcome AnswerOnlyTheExchanges(int send, std::uint32_t lastError) {
    // Follows from kSendRetries: a batch is sent once and then retried 10 times, 11 sends. The
    // first read takes send 1 for its exchange and 2 to 12 for its batch, so the second read's
    // exchange is send 13. Changing the retry count moves that number.
    return send == 1 || send == 13 ? SendOutcome::Answer() : SendOutcome::Timeout(lastError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedProcessing,
    testing::Values(ProcessFailure{"Refused",
                                   [](ScriptedPort& port) {
                                       // the exchanges are sends 1 and 3, the reads 2 and 4
                                       port.answer = [](int send) {
                                           // Any reply but kReplyProcessed, which is 1, is a
                                           // refusal. A refused batch is not sent again, which is
                                           // why the second exchange is send 3 and the odd and
                                           // even numbers keep their roles.
                                           return SendOutcome::Answer(send % 2 == 0 ? 0 : 1);
                                       };
                                   },
                                   L"IPC request contains bad data"},
                    ProcessFailure{"TimesOut",
                                   [](ScriptedPort& port) {
                                       port.answer = [](int send) {
                                           return AnswerOnlyTheExchanges(send, 0);
                                       };
                                   },
                                   L"IPC timed out all retries"},
                    ProcessFailure{"SendFails",
                                   [](ScriptedPort& port) {
                                       port.answer = [](int send) {
                                           return AnswerOnlyTheExchanges(send, 1400);
                                       };
                                   },
                                   L"IPC sendmessage failed all retries"},
                    ProcessFailure{"ModuleSpoilsTheRecord",
                                   [](ScriptedPort& port) {
                                       port.tamper = [&port](BlockSpan block) {
                                           // Spares the exchanges on the odd sends, so that the
                                           // link opens and the damage reaches the read's block
                                           // alone. The module still replies that all went well;
                                           // the fault shows only when the records are parsed,
                                           // which stops at the unknown identifier and leaves the
                                           // queued read unmet.
                                           if (port.sends % 2 == 0)
                                               block[0] =
                                                   std::byte{7}; // an unknown record identifier
                                       };
                                   },
                                   L"IPC request contains bad data"}),
    [](const testing::TestParamInfo<ProcessFailure>& info) { return info.param.name; });

TEST(Readers, EachReadOpensALinkOfItsOwnAndClosesThePreviousOne) {
    Reader reader;
    reader.port.memory.SetU32(facts::kIndicatedAirspeed.offset, 250 * 128);
    reader.port.memory.SetU32(facts::kAltitude.offset, 3048);

    EXPECT_EQ(reader.sim.ReadSimLong(facts::kIndicatedAirspeed.offset, 4), 250 * 128);
    EXPECT_EQ(reader.port.sends, 2) << "the version exchange, then the read";
    // With only two sends, no retry took place, so these 100 ms are the version exchange's single
    // wait, on the port's virtual clock.
    EXPECT_EQ(reader.port.slept, std::chrono::milliseconds(100));
    EXPECT_EQ(reader.Count("DeleteAtom"), 0);

    EXPECT_EQ(reader.sim.ReadSimLong(facts::kAltitude.offset, 4), 3048);
    // One of each is left after two reads: the second connect released the first link's atom,
    // mapping and view instead of adding to them.
    EXPECT_EQ(reader.port.liveAtoms.size(), 1u);
    EXPECT_EQ(reader.port.liveMappings.size(), 1u);
    EXPECT_EQ(reader.port.liveViews.size(), 1u);
    // Both searches run from the end of the call log, so a greater distance from rbegin means an
    // earlier call. The difference is positive when the release was logged before the second
    // link's atom was added.
    const auto secondAtom = std::find(reader.port.calls.rbegin(), reader.port.calls.rend(),
                                      "AddAtom FSASMLIB:IPC:1A4:1");
    const auto released =
        std::find(reader.port.calls.rbegin(), reader.port.calls.rend(), "DeleteAtom");
    EXPECT_GT(released - secondAtom, 0) << "the first link is released before the second opens";
    EXPECT_EQ(reader.boxes.texts, Texts{});

    reader.sim.CloseLink();
    EXPECT_TRUE(reader.port.HoldsNothing());
}

TEST(Readers, ReleaseTheLinkWhenTheyGo) {
    ScriptedPort port;
    RecordingMessageBox boxes;
    {
        FSFunctions sim(port, boxes, &Latin1Text);
        sim.ReadSimText(facts::kDme1Speed.offset, 5);
        // Guards the last check: had the read left no link open, holding nothing after the scope
        // would prove nothing about the destructor.
        ASSERT_FALSE(port.HoldsNothing());
    }
    EXPECT_TRUE(port.HoldsNothing());
}

TEST(Readers, FollowAModuleThatGoesAwayAndComesBack) {
    Reader reader;
    reader.port.memory.SetU32(facts::kAltitude.offset, 100);
    EXPECT_EQ(reader.sim.ReadSimLong(facts::kAltitude.offset, 4), 100);

    // Copied before the clear, so that the very same window can be put back further down.
    const auto module = reader.port.windows;
    reader.port.windows.clear();
    EXPECT_EQ(reader.sim.ReadSimLong(facts::kAltitude.offset, 4), 0);
    EXPECT_EQ(reader.boxes.texts, (Texts{kNoModule, kNotOpen}));
    EXPECT_TRUE(reader.port.HoldsNothing()) << "the failed connect still closed the old link";

    reader.port.windows = module;
    reader.port.memory.SetU32(facts::kAltitude.offset, 200);
    EXPECT_EQ(reader.sim.ReadSimLong(facts::kAltitude.offset, 4), 200);
    // Still the two from the failed read: the read after the module's return added none.
    EXPECT_EQ(reader.boxes.texts.size(), 2u);
    // The successful connect overwrote the NoModule left by the one before it.
    EXPECT_EQ(reader.sim.LastConnectResult(), LinkResult::Okay);
    EXPECT_EQ(reader.port.liveAtoms.size(), 1u);
}

} // namespace
} // namespace tarnwick

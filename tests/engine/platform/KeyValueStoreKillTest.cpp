// A writer process is killed with SIGKILL at random moments; every value whose set had returned must read
// back.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>

#include "engine/platform/KeyValueStore.h"
#include "tests/engine/support/TemporaryDirectory.h"

namespace engine {
namespace {

constexpr int kTotalSets = 10000;
constexpr int kKeyCount = 1500;  // a multiple of 4, so each key keeps one type
constexpr int kMinimumKills = 20;

std::string keyFor(int index) {
    return "key-" + std::to_string(index % kKeyCount);
}

bool setValue(KeyValueStore& store, int index) {
    std::string key = keyFor(index);
    switch (index % 4) {
        case 0:
            return store.setIntegerForKey(key, index * 31 - 5000);
        case 1:
            return store.setDoubleForKey(key, index + 0.25);
        case 2:
            return store.setStringForKey(key, "value-" + std::to_string(index));
        default:
            return store.setDataForKey(key, bytesFromString(std::string("b\0", 2) + std::to_string(index)));
    }
}

bool holdsValue(const KeyValueStore& store, int index) {
    std::string key = keyFor(index);
    switch (index % 4) {
        case 0:
            return store.getIntegerForKey(key, -1) == index * 31 - 5000;
        case 1:
            return store.getDoubleForKey(key, -1) == index + 0.25;
        case 2:
            return store.getStringForKey(key, "") == "value-" + std::to_string(index);
        default:
            return store.getDataForKey(key, {}) ==
                   bytesFromString(std::string("b\0", 2) + std::to_string(index));
    }
}

bool isAbsent(const KeyValueStore& store, int index) {
    std::string key = keyFor(index);
    return store.getStringForKey(key, "absent") == "absent" && store.getIntegerForKey(key, -7) == -7 &&
           store.getDoubleForKey(key, -7) == -7 && store.getDataForKey(key, {1}) == Bytes{1};
}

// Child side: sets from `next` on, writing each index to the pipe once its set has returned.
[[noreturn]] void runWriter(const std::string& path, int next, int pipeOut) {
    auto store = KeyValueStore::open(path);
    if (!store->isPersistent())
        _exit(3);
    for (int index = next; index < kTotalSets; ++index) {
        if (!setValue(*store, index))
            _exit(4);
        if (write(pipeOut, &index, sizeof index) != sizeof index)
            _exit(5);
    }
    _exit(0);
}

TEST(KeyValueStoreKillTest, EveryReturnedSetSurvivesSigkill) {
    testing::TemporaryDirectory directory;
    const std::string path = directory.file("store.db");
    std::mt19937 random(20261227);
    int confirmed = 0;  // sets 0 .. confirmed-1 returned in some writer
    int kills = 0;

    while (confirmed < kTotalSets) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(pipeEnds[0]);
            runWriter(path, confirmed, pipeEnds[1]);
        }
        close(pipeEnds[1]);

        // The kill lands a random number of returned sets into this run; the writer keeps going meanwhile.
        // Later runs stop sooner so the kills spread over the whole range.
        int killAfter = std::uniform_int_distribution<int>(1, 2 * kTotalSets / (kMinimumKills * 3))(random);
        int seenThisRun = 0;
        bool killed = false;
        int index;
        while (read(pipeEnds[0], &index, sizeof index) == sizeof index) {
            EXPECT_EQ(index, confirmed);
            confirmed = index + 1;
            if (!killed && ++seenThisRun >= killAfter) {
                kill(writer, SIGKILL);
                killed = true;
            }
        }
        close(pipeEnds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        if (WIFSIGNALED(status)) {
            ++kills;
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer failed with " << status;
        }

        // The set in flight at the kill may or may not have landed; every earlier one must be there.
        auto store = KeyValueStore::open(path);
        ASSERT_TRUE(store->isPersistent()) << store->problem();
        const int inFlight = confirmed;
        for (int key = 0; key < kKeyCount; ++key) {
            int latest = confirmed - 1 - ((confirmed - 1 - key) % kKeyCount + kKeyCount) % kKeyCount;
            bool ok = latest < 0 ? isAbsent(*store, key) : holdsValue(*store, latest);
            if (!ok && inFlight < kTotalSets && inFlight % kKeyCount == key)
                ok = holdsValue(*store, inFlight);
            ASSERT_TRUE(ok) << "key " << key << " lost its value of set " << latest << " after " << confirmed;
        }
    }
    EXPECT_GE(kills, kMinimumKills);
}

}  // namespace
}  // namespace engine

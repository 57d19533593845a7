// The client must refuse a TLS peer whose certificate does not verify: a loopback server with a self-signed
// certificate, run by the openssl tool, stands in for a forged site.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/platform/HttpClient.h"
#include "tests/engine/platform/LoopbackHttpServer.h"
#include "tests/engine/support/TemporaryDirectory.h"

// POSIX leaves it to the program to declare this variable; spawn() passes it on so that the child
// gets the same environment.
extern char** environ;

namespace engine {
namespace {

// Starts a program without a shell; its standard output goes to *output when given.
pid_t spawn(const std::vector<std::string>& arguments, int* output) {
    // The entries point into the caller's strings, which outlive the spawn call. The list must end
    // in a null pointer.
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // If pipe() fails, both ends stay -1 and the caller gets -1, on which a read fails at once.
    int pipeEnds[2] = {-1, -1};
    if (output && pipe(pipeEnds) == 0) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp() looks the program up in PATH and reports failure through its return value,
    // which is turned into a pid of -1 here.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        // The parent must drop its copy of the write end; otherwise reading would never reach the
        // end of the output after the child exits.
        close(pipeEnds[1]);
        *output = pipeEnds[0];
    }
    return pid;
}

bool runToSuccess(const std::vector<std::string>& arguments) {
    pid_t pid = spawn(arguments, nullptr);
    int status = 0;
    // The order matters: waitpid() runs only for a real child, and the status is looked at only
    // once it has been filled in. Death by a signal counts as failure.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(HttpClientTlsTest, RefusesAPeerWhoseCertificateDoesNotVerify) {
    testing::TemporaryDirectory directory;
    const std::string key = directory.file("key.pem");
    const std::string certificate = directory.file("certificate.pem");
    // With -x509 the certificate is signed by its own key, so no authority vouches for it; -nodes
    // leaves the key unencrypted, so the server can start without a passphrase.
    if (!runToSuccess({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-subj", "/CN=127.0.0.1", "-days", "1", "-keyout", key, "-out",
                       certificate})) {
        GTEST_SKIP() << "the openssl tool is not available";
    }

    const int port = testing::LoopbackHttpServer::closedPort();
    int output = -1;
    pid_t server = spawn({"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(port), "-cert",
                          certificate, "-key", key, "-www"},
                         &output);
    ASSERT_GT(server, 0);
    // The server prints ACCEPT once it listens.
    std::string printed;
    char buffer[256];
    ssize_t count;
    // The whole text so far is searched, because the word may be split between two reads, such as
    // "ACC" and "EPT". The loop also ends when the server exits early, and the check below then
    // fails.
    while (printed.find("ACCEPT") == std::string::npos && (count = read(output, buffer, sizeof buffer)) > 0) {
        printed.append(buffer, static_cast<size_t>(count));
    }
    ASSERT_NE(printed.find("ACCEPT"), std::string::npos);

    HttpClientSettings settings;
    // Shorter than the ten-second loop below, so a stalled connection comes back as an error reply
    // before the loop gives up.
    settings.totalTimeoutMilliseconds = 5000;
    HttpClient client(settings);
    auto* request = new HttpRequest();
    request->setUrl("https://127.0.0.1:" + std::to_string(port) + "/");
    std::optional<HttpResponse> reply;
    request->setResponseCallback([&reply](const HttpResponse& response) { reply = response; });
    client.send(request);
    request->release();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!reply && std::chrono::steady_clock::now() < deadline) {
        MainThreadQueue::instance().drain();
        client.waitForActivity(20);
    }
    // The server is stopped and reaped before the checks, since a failing ASSERT leaves the test
    // at once and would leave it running.
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    close(output);

    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->succeeded);
    EXPECT_EQ(reply->responseCode, -1);
    // A refused connection or a timeout would also give -1, so only the text shows that the
    // certificate was the cause.
    EXPECT_NE(reply->errorText.find("certificate"), std::string::npos) << reply->errorText;
}

}  // namespace
}  // namespace engine

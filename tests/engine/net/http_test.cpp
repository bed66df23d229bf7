/*
 * Checks the HTTP client against real sockets on this machine, and the rules for URLs. RawPort
 * plays a server that sends given bytes or stays silent, and ExpectNoAnswer states what a failure
 * looks like: status 0, no body and a reason.
 */
#include <thread>

#include <netinet/in.h>
#include <unistd.h>

#include "engine/net/http_client.h"
#include "engine/net/url.h"
#include "support/engine_test.h"

namespace zentrail {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// A port on which connections are taken and, unless `Answer` is called, never answered.
class RawPort {
public:
    RawPort() {
        // The port is left at 0, so the system picks a free one and getsockname reads it back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(socket_, any, size) == 0 && listen(socket_, 8) == 0 && getsockname(socket_, any, &size) == 0);
        url = fmt::format("http://127.0.0.1:{}/secret", ntohs(address.sin_port));
    }
    ~RawPort() { close(socket_); }

    // The thread uses this object, so the returned handle must be destroyed first; its destructor
    // waits for the thread.
    std::jthread Answer(std::string bytes) const {
        return std::jthread([this, bytes = std::move(bytes)] {
            const int connection = accept(socket_, nullptr, nullptr);
            char request[4096];
            // Closing with unread input would reset the connection and could cost the client the
            // answer.
            recv(connection, request, sizeof request, 0);
            // Without this flag, a client that hangs up early could end the whole test process
            // with SIGPIPE.
            send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            close(connection);
        });
    }

    std::string url;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

void ExpectNoAnswer(const HttpResponse& response, std::string_view reason) {
    EXPECT_EQ(response.status, 0);
    EXPECT_EQ(response.body, "");
    EXPECT_THAT(response.error, HasSubstr(reason));
    // A RawPort address ends in /secret, so this shows that the error does not repeat the URL's
    // path.
    EXPECT_THAT(response.error, Not(HasSubstr("secret")));
}

TEST(HttpClient, BrokenAnswersCountAsNone) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "nothing"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{}", "partial"},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(HttpClient::kMaxBodySize + 1, ' '), "too large"},
    };
    HttpClient client;
    for (const auto& [answer, reason] : cases) {
        const RawPort port;
        const auto server = port.Answer(answer);
        ExpectNoAnswer(client.Fetch({.url = port.url}), reason);
    }
    // The temporary is gone after this statement, so nothing listens on the port any more.
    const auto closed_port = RawPort().url;
    ExpectNoAnswer(client.Fetch({.url = closed_port}), "connect");
    ExpectNoAnswer(client.Fetch({.url = "file:///etc/passwd"}), "protocol");
    // Here the temporary lives until Fetch returns: the connection succeeds, but no answer comes
    // within 50 ms.
    ExpectNoAnswer(HttpClient(50ms).Fetch({.url = RawPort().url}), "Timeout");
}

using HttpTest = EngineTest;

TEST_F(HttpTest, QuittingCancelsARequestThatHangs) {
    const RawPort port;
    const auto reply = SendRequest({.url = port.url});
    EXPECT_FALSE(Workers::WaitUntilIdle(50ms));
    // The reply outlives the engine and must still be given a result.
    engine.reset();
    ExpectNoAnswer(reply.Get(), "cancelled");
}

TEST(Url, KnowsThisMachineAndKeepsSegmentsWhole) {
    for (const char* url : {"http://127.0.0.1:80/a", "https://localhost", "http://[::1]:8080", "http://127.9.9.9"}) {
        EXPECT_TRUE(IsLoopbackUrl(url)) << url;
    }
    // The whole host counts: the first only begins like a loopback address, and in the second
    // localhost is a user name.
    for (const char* url : {"http://127.0.0.1.example.org", "http://localhost@example.org", "http://10.0.0.1", ""}) {
        EXPECT_FALSE(IsLoopbackUrl(url)) << url;
    }
    EXPECT_EQ(EscapePathSegment("Level0_a-1/../ü?"), "Level0_a-1%2F%2E%2E%2F%C3%BC%3F");
}

}  // namespace
}  // namespace zentrail

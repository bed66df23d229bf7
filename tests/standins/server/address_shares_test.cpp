#include <csignal>
#include <thread>

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include "online/api/api_records.h"
#include "pilot/flood.h"
#include "pilot/flood_idle.h"
#include "standins/server/request_head.h"
#include "standins/server/share_connections.h"
#include "support/engine_test.h"
#include "support/server_program.h"

namespace zentrail {
namespace {

using namespace std::chrono_literals;
using server::Held;

TEST(AddressSharesTest, AddressesAreTakenInOneFormAndAnIpv6ClientByItsNetwork) {
    EXPECT_EQ(server::NormalAddress("::ffff:127.0.0.2"), "127.0.0.2");
    EXPECT_EQ(server::NormalAddress("2001:DB8:0:0::1"), "2001:db8::1");
    EXPECT_EQ(server::NormalAddress("127.0.0.2:80"), std::nullopt);
    EXPECT_EQ(server::NormalAddress("unknown"), std::nullopt);
    EXPECT_EQ(server::ClientOf("127.0.0.2"), "127.0.0.2");
    EXPECT_EQ(server::ClientOf("2001:db8:1:2:3:4:5:6"), server::ClientOf("2001:db8:1:2::9"));
    EXPECT_EQ(server::ClientOf("2001:db8:1:2:3:4:5:6"), "2001:db8:1:2::/64");
    EXPECT_NE(server::ClientOf("2001:db8:1:2::1"), server::ClientOf("2001:db8:1:3::1"));
}

TEST(AddressSharesTest, OnlyTheLastAddressThatTheProxyAddedIsTaken) {
    const struct {
        std::string headers;
        std::optional<std::string> address;
    } cases[] = {
        {"X-Forwarded-For: 10.0.0.3", "10.0.0.3"},
        {"x-forwarded-for:  203.0.113.9 , 10.0.0.3 ", "10.0.0.3"},
        {"X-Forwarded-For: 10.0.0.9\r\nToken: t\r\nX-Forwarded-For: 203.0.113.9, 2001:db8::7", "2001:db8::7"},
        {"X-Forwarded-For: 10.0.0.3, unknown", std::nullopt},
        {"X-Forwarded-For:", std::nullopt},
        {"Forwarded: for=10.0.0.3", std::nullopt},
    };
    for (const auto& [headers, address] : cases) {
        SCOPED_TRACE(headers);
        EXPECT_EQ(server::ForwardedFor("GET / HTTP/1.1\r\nHost: a\r\n" + headers + "\r\n"), address);
    }
}

/// Requests waiting for a worker, and those under way, each of a client and a session.
class WorkerQueueTest : public testing::Test {
protected:
    struct Sent {
        const char* client;
        const char* token;
        std::size_t size = 100;
    };

    void Wait(const Sent& sent) { queued.push_back(Make(sent)); }
    void Work(const Sent& sent, int count = 1) {
        for (int i = 0; i < count; ++i) {
            Held held = Make(sent);
            under_way.emplace(held.socket, std::move(held));
        }
    }

    /// The client and session of the request that a worker takes next; empty if none may go.
    std::string Next() { return Describe(server::NextInLine(queued, under_way)); }
    /// Those of the request that gives way when the queue is full.
    std::string Heaviest() { return Describe(server::HeaviestWaiting(queued, under_way)); }

    std::deque<Held> queued;
    std::map<int, Held> under_way;

private:
    Held Make(const Sent& sent) {
        Held held{.socket = next_socket++, .deadline = {}, .order = static_cast<std::uint64_t>(next_socket)};
        held.counted = sent.size;
        held.token = sent.token;
        held.address = held.client = sent.client;
        return held;
    }
    std::string Describe(std::deque<Held>::iterator held) {
        return held == queued.end() ? "" : fmt::format("{} {} {}", held->client, held->token, held->counted);
    }

    int next_socket = 10;
};

TEST_F(WorkerQueueTest, TheClientWithTheFewestUnderWayGoesFirstAndOneWithManyWaits) {
    // Many accounts of one client, and an older request of theirs, wait behind another client.
    for (const char* token : {"a1", "a2", "a3"}) Work({"127.0.0.2", token});
    Wait({"127.0.0.2", "a4"});
    Wait({"127.0.0.3", "b"});
    EXPECT_EQ(Next(), "127.0.0.3 b 100");

    // A client with half of the program's workers under way waits, even with a session that has none.
    queued.erase(queued.begin() + 1);
    Work({"127.0.0.2", ""}, 5);
    EXPECT_EQ(Next(), "");
    under_way.erase(under_way.begin());
    EXPECT_EQ(Next(), "127.0.0.2 a4 100");
}

TEST_F(WorkerQueueTest, OneClientsRequestsGoBySessionAsTheyAlwaysHave) {
    Work({"127.0.0.1", "busy"}, 4);
    Work({"127.0.0.1", ""}, 3);
    Wait({"127.0.0.1", "busy"});
    Wait({"127.0.0.1", ""});
    Wait({"127.0.0.1", "calm"});
    EXPECT_EQ(Next(), "127.0.0.1 calm 100");
    queued.pop_back();
    EXPECT_EQ(Next(), "127.0.0.1  100");
}

TEST_F(WorkerQueueTest, WhenTheQueueIsFullTheClientThatHoldsTheMostGivesWay) {
    const struct {
        const char* what;
        std::vector<Sent> waiting;
        std::vector<Sent> working;
        std::string heaviest;
    } cases[] = {
        {"many accounts crowd a larger upload",
         {{"127.0.0.2", "a1"}, {"127.0.0.2", "a2"}, {"127.0.0.3", "b", 15'000}, {"127.0.0.2", "a3"}},
         {},
         "127.0.0.2 a1 100"},
        {"what is under way counts",
         {{"127.0.0.3", "b", 15'000}, {"127.0.0.2", "a"}, {"127.0.0.3", "c", 15'000}},
         {{"127.0.0.2", "d"}, {"127.0.0.2", "e"}},
         "127.0.0.2 a 100"},
        {"of one client, the session with the most, then the largest",
         {{"127.0.0.1", "a"}, {"127.0.0.1", "b", 500}, {"127.0.0.1", "b", 900}, {"127.0.0.1", "c", 5000}},
         {},
         "127.0.0.1 b 900"},
    };
    for (const auto& [what, waiting, working, heaviest] : cases) {
        SCOPED_TRACE(what);
        queued.clear();
        under_way.clear();
        for (const auto& sent : waiting) Wait(sent);
        for (const auto& sent : working) Work(sent);
        EXPECT_EQ(Heaviest(), heaviest);
    }
}

/// The real program, with clients on several loopback addresses, and a reverse proxy in front of it on 127.0.0.1.
class AddressSharesProgramTest : public EngineTest {
protected:
    // The server may refuse an upload and close while its client still sends it, and the HTTP library's client writes
    // to its socket in a way that then raises SIGPIPE.
    AddressSharesProgramTest() { std::signal(SIGPIPE, SIG_IGN); }

    /// Connections from `source` that each send the head of an upload of 2 MB and 240 KB of its body, and then wait,
    /// so that the server holds more than its bound of bytes for them together.
    std::vector<int> HoldPartsOfBodies(const char* source, const std::string& forwarded_for) const {
        auto head = fmt::format("PUT /championships/1/Level0-1/2 HTTP/1.1\r\nHost: a\r\nContent-Length: 2000000\r\n");
        if (!forwarded_for.empty()) head += "X-Forwarded-For: " + forwarded_for + "\r\n";
        const std::string part = head + "\r\n" + std::string(240'000, 'x');
        std::vector<int> sockets;
        for (int i = 0; i < 300; ++i) {
            const int socket = ConnectFrom(source, program.Port());
            if (socket < 0) continue;
            sockets.push_back(socket);
            (void)!send(socket, part.data(), part.size(), MSG_NOSIGNAL);
        }
        return sockets;
    }

    TempFolder server_data;
    ServerProgram program{server_data.path(), "127.0.0.1:0", "", "--proxy 127.0.0.1"};
};

TEST_F(AddressSharesProgramTest, IdleConnectionsOfOneClientLeaveAnotherClientsSlowUploadsWhole) {
    const auto figures = RunIdleFlood({.port = program.Port(), .pid = program.Pid(), .uploads = 10});
    SCOPED_TRACE(figures.ToJson());
    EXPECT_GT(figures.connections, 2000);
    EXPECT_EQ(figures.stored, figures.uploads);
    EXPECT_LT(figures.most_files, 600);
}

TEST_F(AddressSharesProgramTest, TheClientThatHoldsTheMostBytesGivesWayToALargerBodyOfAnother) {
    const auto [token, id] = FloodLogIn(program.Port(), "Honest");
    APIRecords::RunData run;
    run.SetBytes(std::string(1'000'000, 'g'));
    const struct {
        const char* what;
        const char* flood_from;
        std::string flood_says;
        const char* honest_from;
        std::string honest_says;
        int status;
    } cases[] = {
        {"two addresses", "127.0.0.2", "", "127.0.0.3", "", 400},
        {"two clients behind the proxy", "127.0.0.1", "10.0.0.2", "127.0.0.1", "10.0.0.3", 400},
        {"a client that names another", "127.0.0.2", "127.0.0.3", "127.0.0.3", "", 400},
        {"one address, whose largest gives way", "127.0.0.2", "", "127.0.0.2", "", 503},
    };
    for (const auto& [what, flood_from, flood_says, honest_from, honest_says, status] : cases) {
        SCOPED_TRACE(what);
        const auto flood = HoldPartsOfBodies(flood_from, flood_says);
        std::this_thread::sleep_for(300ms);
        httplib::Client client(program.Url());
        client.set_interface(honest_from);
        httplib::Headers headers{{"Token", token}};
        if (!honest_says.empty()) headers.emplace("X-Forwarded-For", honest_says);
        const auto reply =
            client.Put(fmt::format("/championships/{}/Level0-1/2", id), headers, run.ToString(), "application/json");
        for (const int socket : flood) close(socket);
        // An upload that gives way may be closed while it is still being sent, before its client reads the 503.
        EXPECT_EQ(reply ? reply->status : 503, status) << (reply ? reply->body : "no answer");
        std::this_thread::sleep_for(200ms);
    }
}

}  // namespace
}  // namespace zentrail

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentrail {

/// The records that travel to and from the game server as JSON. The game names them through API, as in
/// `API::UserObject`. Times are in seconds.
struct APIRecords {
    /// When a finished online run is uploaded: if it beats the stored one, always or never.
    enum class UpdateMode { Normal, Always, Never };

    /// An owned car with its upgrade levels (0 to 19) and the paints and wheels bought for it.
    struct CarObject {
        int car = 0;
        int engineLevel = 0;
        int wheelLevel = 0;
        int suspensionLevel = 0;
        int controlLevel = 0;
        std::vector<int> paints;
        std::vector<int> wheels;

        bool operator==(const CarObject&) const = default;
    };

    /// An account; `username` is the device's name for it, `data.name` the one that players see.
    struct UserObject {
        static constexpr int kMaxNameLength = 14;

        struct Data {
            std::string name;
            std::vector<CarObject> cars;

            std::string ToString() const;
        };

        std::string id;
        std::string username;
        Data data;

        std::string ToString() const;
    };

    /// The player's best run on one level key, such as "Level2-0" or "Level2_lms".
    struct RuntimeObject {
        std::string level;
        float runtime = 0;
        bool finished = false;
    };

    /// A run with its recording; `data` is the ghost container in Base64.
    struct RunData {
        std::string platform;
        std::string data;
        bool finished = false;
        int car = 0;
        int engine = 0;
        int control = 0;
        float runtime = 0;

        /// Throws Error if `data` is not Base64.
        std::string Bytes() const;
        void SetBytes(std::string_view bytes);
        std::string ToString() const;
    };

    /// A stored run and its owner.
    struct RunObject {
        using Data = RunData;

        std::string id;
        Data data;
        UserObject user;

        std::string ToString() const;
    };
    using ChampionshipObject = RunObject;
    using AdventureObject = RunObject;

    struct LoginRequest {
        std::string username;
        std::string password;
    };
    struct LoginResponse {
        std::string token;
        UserObject user;
        std::vector<RuntimeObject> runtimes;
    };

    /// The answer to a logout and to every update.
    struct IdResponse {
        std::string id;
    };
    using LogoutResponse = IdResponse;
    using UpdateUserResponse = IdResponse;
    using UpdateChampionshipResponse = IdResponse;
    using UpdateAdvantureResponse = IdResponse;

    /// Asks for at most `limit` runs of other players; `category` is a difficulty name.
    struct GetOpponentsRequest {
        std::string level;
        int version = 0;
        std::string category;
        int limit = 0;
    };
    struct GetOpponentsResponse {
        std::vector<ChampionshipObject> opponents;
    };

    /// Asks for the time to beat with this car at these upgrade levels.
    struct GetTimeTrialRequest {
        std::string level;
        int version = 0;
        int car = 0;
        int engine = 0;
        int control = 0;
    };
    struct GetTimeTrialResponse {
        float runtime = 0;
    };

    /// `time` is in ISO 8601.
    struct GetServerTimeResponse {
        std::string time;
    };

    /// The body of every answer whose status is not 200.
    struct ErrorResponse {
        std::string error;
    };

    /// The record without white space, its keys in the order of its fields.
    template <class Record>
    static std::string ToJson(const Record& record);

    /// Missing keys leave their fields empty and unknown ones are ignored; anything else amiss throws Error.
    template <class Record>
    static Record FromJson(std::string_view text);
};

/// The outcome of a request as a flag and a text.
struct api_result {
    bool is_success = false;
    std::string data;
};

}  // namespace zentrail

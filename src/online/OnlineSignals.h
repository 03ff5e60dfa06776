#pragma once

#include <string>

namespace Quillbyte {

/// The backend accepted a login.
struct DidLogInPlayFab {
    std::string id;
};

/// How a social login with read permissions ended.
struct DidLogInFacebook {};
struct DidFailLogInFacebook {};

}  // namespace Quillbyte

namespace Fizzwick2 {

/// The trusted clock has a fresh measurement, so timers may have jumped.
struct FetchedOnlineTimeSignal {};

}  // namespace Fizzwick2

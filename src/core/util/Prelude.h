// Lets game code use the platform's names unqualified. Every game header includes it, directly or not.
#pragma once

namespace Platform {}

namespace Com::Pelvanto {
using namespace Platform;
}

namespace Revizidur {
using namespace Platform;
}

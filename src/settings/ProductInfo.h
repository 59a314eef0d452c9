#pragma once

namespace tovanel::ProductInfo {

// The product's website host; the About tab's links are formed from it.
inline constexpr const char* kWebsiteHost = "tovanel.io";
// Where feedback goes.
inline constexpr const char* kSupportAddress = "support@tovanel.io";

} // namespace tovanel::ProductInfo

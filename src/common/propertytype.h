#pragma once

namespace qs {

// Keys of the property signals; members are added by the code that publishes them.
enum class PropertyType : int {
    ToolPropertiesChanged = 0,
};

} // namespace qs

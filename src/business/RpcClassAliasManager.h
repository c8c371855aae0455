#pragma once

class RpcClassAliasManager {
public:
    /// Gives every wire record the class name under which the hotel server knows it.
    static void init();
};

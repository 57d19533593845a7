#pragma once

#include <string>

#include "engine/platform/Bytes.h"
#include "game/app/UserDefaultsItem.h"

// The typed front of the key-value store: every stored value is named by its item, read with a
// default and flushed on every write. It holds no state and reads the store on every get. From its
// creation on, every problem of the store (a damaged file set aside, values kept in memory only) is
// written to the developer log and sent as the analytics event "ImpossibleError".
class UserDefaultsManager {
  public:
    static UserDefaultsManager* getInstance();

    void setIntValue(UserDefaultsItem item, int value);
    int getIntValue(UserDefaultsItem item, int defaultValue);
    // Clears an int item by writing -1.
    void setIntDefaultValue(UserDefaultsItem item);

    void setDoubleValue(UserDefaultsItem item, double value);
    double getDoubleValue(UserDefaultsItem item, double defaultValue);

    void setStringValue(UserDefaultsItem item, const std::string& value);
    std::string getStringValue(UserDefaultsItem item, const std::string& defaultValue);

    void setDataValue(UserDefaultsItem item, const engine::Bytes& value);
    engine::Bytes getDataValue(UserDefaultsItem item, const engine::Bytes& defaultValue);

  private:
    UserDefaultsManager();
};

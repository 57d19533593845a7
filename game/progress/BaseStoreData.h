#pragma once

#include "engine/platform/Bytes.h"

// A record kept as bytes in the key-value store.
class BaseStoreData {
  public:
    // Fills the record from stored bytes; bytes it cannot read leave it as it was.
    virtual void setData(const engine::Bytes& bytes) = 0;
    virtual engine::Bytes getData() const = 0;

  protected:
    ~BaseStoreData() = default;
};

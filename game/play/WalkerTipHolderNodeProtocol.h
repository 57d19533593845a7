#pragma once

// What the test bot may do with a shown tip.
class WalkerTipHolderNodeProtocol {
  public:
    virtual void closeTip() = 0;

  protected:
    ~WalkerTipHolderNodeProtocol() = default;
};

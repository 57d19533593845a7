#pragma once

// Told that the live save record was replaced, so values copied from it must be read again.
class GameDataProtocol {
  public:
    virtual void refreshGameData() = 0;

  protected:
    ~GameDataProtocol() = default;
};

#pragma once

#include "engine/DataReader.h"

class BattleInitializer;

// Holds the static data for the rest of the engine.
class BattleGlobal {
 public:
  static void SetDataReader(IDataReader* reader) { _DataReader = reader; }
  // Null until the engine has started.
  static IDataReader* DataReader() { return _DataReader; }
  static const BattleInitializer* Initializer();

  static IDataItem* CardTemplate(int cid) { return _DataReader ? _DataReader->Read(DataTypes::kCard, cid) : nullptr; }

 private:
  static inline IDataReader* _DataReader = nullptr;
};

#pragma once

#include <string_view>
#include <vector>

// Where a request goes and how it is sent.
enum RequestOption : unsigned {
  kRequestSilent = 1,         // no busy bar, never queued, transport failures go to the sender alone
  kRequestPost = 2,           // the query is the body
  kRequestZip = 4,            // the body is compressed
  kRequestRawValues = 8,      // values go as they are, inside a compressed body the server reads by its keys
  kRequestMainServer = 16,    // to the main server instead of the game server
  kRequestBattleRecord = 32,  // to the battle-record service
  // The sender reads the answer without looking at "status": an answer that carries none still reaches it.
  kRequestAnswerWithoutStatus = 64
};

// One request of the game protocol: the code, how its query begins ("o=" or "&o="), the keys of its pairs in order
// and its options. The request methods fill in the values; a value left out drops its pair.
struct RequestRow {
  std::string_view method;  // the request class and method, e.g. "LoginNetWork::login"
  std::string_view code;
  std::string_view lead;
  std::vector<std::string_view> keys;
  unsigned options = 0;
};

class RequestTable {
 public:
  RequestTable() = delete;

  // Every request of every request class.
  static const std::vector<RequestRow>& rows();
  // The row of a method; null for a name the table does not hold.
  static const RequestRow* find(std::string_view method);
};

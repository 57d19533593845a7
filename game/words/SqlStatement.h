#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// One prepared statement whose values are bound in order as parameters, so no outside text ever
// becomes part of the SQL. A failure anywhere makes rows() empty.
class SqlStatement {
  public:
    SqlStatement(sqlite3* database, const std::string& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    SqlStatement& bind(const std::string& text);
    SqlStatement& bind(int value);

    // Column 0 of every result row in row order; NULL cells read as "".
    std::vector<std::string> rows();

  private:
    sqlite3_stmt* statement_ = nullptr;
    int nextParameter_ = 1;
    bool failed_ = false;
};

// The text with "\", "%" and "_" escaped by "\", for a LIKE pattern with ESCAPE '\'.
std::string likeLiteral(const std::string& text);

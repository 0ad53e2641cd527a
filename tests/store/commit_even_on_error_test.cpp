#include "store/commit_even_on_error.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "store/field_database_setup.h"
#include "store_fixture.h"

namespace pelrax {
namespace {

using CommitEvenOnErrorTest = testing::StoreTest;

// What a command stored before an error ended it stays stored, also across
// a restart, and the next command can begin its own transaction.
TEST_F(CommitEvenOnErrorTest, AnErrorThatEndsTheCommandCommitsWhatItStored) {
  EXPECT_THROW(
      {
        CommitEvenOnError transaction(database);
        InsertKeys({"top", "left"});
        throw std::runtime_error("the command stops");
      },
      std::runtime_error);
  CloseDatabase();
  OpenFieldDatabase(database, folder.path());
  EXPECT_EQ(Keys(), (std::vector<std::string>{"top", "left"}));

  CommitEvenOnError next(database);
  InsertKeys({"auto_login"});
  next.Commit();
  EXPECT_EQ(Keys().size(), 3u);
}

}  // namespace
}  // namespace pelrax

-- Every price in the training hotel is one yuan higher, so that it cannot be mistaken for the real one.

UPDATE code_article SET price = round(price + 1, 2);

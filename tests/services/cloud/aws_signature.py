"""Prints the Authorization header that botocore gives a request, to judge our own signatures by.

Reads one JSON object on standard input: service, region, method, url, headers, body_hex (the body's bytes in hexadecimal), key_id, secret, token and time
("20261229T120000Z").
"""
import datetime
import json
import sys
from unittest import mock

import botocore.auth
from botocore.auth import S3SigV4Auth, SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials

given = json.load(sys.stdin)
request = AWSRequest(method=given["method"], url=given["url"], headers=given["headers"],
                     data=bytes.fromhex(given["body_hex"]))
signer = S3SigV4Auth if given["service"] == "s3" else SigV4Auth
credentials = Credentials(given["key_id"], given["secret"], given["token"] or None)
moment = datetime.datetime.strptime(given["time"], "%Y%m%dT%H%M%SZ")
# Newer botocore asks one function for the time; older asks datetime itself.
if hasattr(botocore.auth, "get_current_datetime"):
    botocore.auth.get_current_datetime = lambda: moment
else:
    mock.patch("botocore.auth.datetime").start().datetime.utcnow.return_value = moment
signer(credentials, given["service"], given["region"]).add_auth(request)
print(request.headers["Authorization"])
